#pragma once

#include <array>
#include <string_view>

#include "tools/decoder/decoder_answer.h"

// Momentum: CV3 (acceleration) and CV4 (braking) each hold the time from stop
// to full speed, or back, in units of 0.896 seconds; the decoder spreads it
// evenly over the speed steps in use.

inline constexpr std::array<int, 3> kSpeedStepsInUse{14, 28, 128};

// "8.96 seconds between stop and full speed, 0.32 seconds per speed step"
// for CV3 = 10 at 28 speed steps; `speedSteps` is one of kSpeedStepsInUse.
DecoderAnswer MomentumTimes(std::string_view value, int speedSteps);
