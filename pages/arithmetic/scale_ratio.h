#pragma once

#include <string>

#include "engine/conversion_state.h"

// Puts the ratio of a scale choice into Factor. The custom choice reads the
// page's custom box instead, clamps it to the allowed ratios and rewrites the
// box with the ratio used ("abc" and "0.5" become "1", "2500" becomes "1000").
void LookUpRatio(Globals& state, Globals::Choice scaleChoice, std::string& customBox);
