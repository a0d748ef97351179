/*
 * Converts a CV3 or CV4 value into the time from stop to full speed and the time per speed step,
 * both shown in seconds. The value must be a whole number from 0 to 255. Both times are worked out
 * in whole milliseconds and divided by 1000 only when the text is made.
 */
#include "tools/decoder/momentum.h"

#include <algorithm>

#include "engine/wording.h"
#include "language/translation.h"
#include "tools/decoder/whole_number.h"
#include "tools/shared/seconds_text.h"

namespace {

// One unit of CV3 or CV4 is 896 milliseconds, so 255 gives 228480 ms, well within an int.
constexpr int kMillisecondsPerUnit = 896;
constexpr double kMillisecondsPerSecond = 1000;

// Whole milliseconds per step at every count of steps, so that both times
// are exact.
static_assert(std::all_of(kSpeedStepsInUse.begin(), kSpeedStepsInUse.end(),
                          [](int steps) { return kMillisecondsPerUnit % steps == 0; }));

constexpr WholeNumberWords kMomentumWords{
    N_("momentum is empty"), N_("momentum {value} is not a whole number"),
    N_("momentum {value} is not between {lowest} and {highest}")};

}  // namespace

DecoderAnswer MomentumTimes(std::string_view value, int speedSteps) {
    const WholeNumber read = ReadWholeNumber(value, kMomentumWords, 0, kHighestCvValue);
    if (!read.problem.empty()) {
        return {{}, read.problem};
    }
    const int whole = read.value * kMillisecondsPerUnit;
    // Divides before multiplying: 896 / 28 = 32, so CV 10 gives 320 ms per step. The static_assert
    // above makes that division exact for 14, 28 and 128.
    const int step = read.value * (kMillisecondsPerUnit / speedSteps);
    return {Fill(Translate("{whole} between stop and full speed, {step} per speed step"),
                 {{"whole", SecondsText(whole / kMillisecondsPerSecond)},
                  {"step", SecondsText(step / kMillisecondsPerSecond)}}),
            {}};
}
