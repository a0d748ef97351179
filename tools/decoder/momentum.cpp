#include "tools/decoder/momentum.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/wording.h"
#include "tools/decoder/whole_number.h"

namespace {

constexpr int kMillisecondsPerUnit = 896;
constexpr double kMillisecondsPerSecond = 1000;

// Whole milliseconds per step at every count of steps, so that both times
// are exact.
static_assert(std::all_of(kSpeedStepsInUse.begin(), kSpeedStepsInUse.end(),
                          [](int steps) { return kMillisecondsPerUnit % steps == 0; }));

std::string SecondsText(int milliseconds) {
    return NumberText(milliseconds / kMillisecondsPerSecond);
}

std::string SecondsWord(int milliseconds) {
    return std::string(CountWord(milliseconds / kMillisecondsPerSecond, "second", "seconds"));
}

}  // namespace

DecoderAnswer MomentumTimes(std::string_view value, int speedSteps) {
    const WholeNumber read = ReadWholeNumber("momentum", value, 0, kHighestCvValue);
    if (!read.problem.empty()) {
        return {{}, read.problem};
    }
    const int whole = read.value * kMillisecondsPerUnit;
    const int step = read.value * (kMillisecondsPerUnit / speedSteps);
    return {
        Fill("{whole} {wholeUnit} between stop and full speed, {step} {stepUnit} per speed step",
             {{"whole", SecondsText(whole)},
              {"wholeUnit", SecondsWord(whole)},
              {"step", SecondsText(step)},
              {"stepUnit", SecondsWord(step)}}),
        {}};
}
