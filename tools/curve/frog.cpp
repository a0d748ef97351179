#include "tools/curve/frog.h"

#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "tools/curve/angles.h"
#include "tools/curve/frog_figure.h"
#include "tools/curve/positive_value.h"

namespace curve {

namespace {

constexpr int kMinutesPerDegree = 60;
constexpr int kDecimals = 2;

constexpr PositiveValueWords kNumberWords{"frog number {value} {problem}",
                                          "frog number {value} is not more than 0"};
constexpr PositiveValueWords kAngleWords{"frog angle {value} {problem}",
                                         "frog angle {value} is not more than 0"};

ToolAnswer Refused(std::string problem) {
    return {{}, std::move(problem), {}};
}

// The angle to the nearest minute, 59.6 minutes making the next degree.
struct DegreesAndMinutes {
    int degrees;
    int minutes;
};

DegreesAndMinutes ToMinutes(double degrees) {
    const int minutes = static_cast<int>(RoundToDecimals(degrees * kMinutesPerDegree, 0));
    return {minutes / kMinutesPerDegree, minutes % kMinutesPerDegree};
}

}  // namespace

ToolAnswer FrogAngleOfNumber(std::string_view typedNumber) {
    const PositiveValue number = ReadPositive(typedNumber, kNumberWords);
    if (!number.problem.empty()) {
        return Refused(number.problem);
    }
    const double degrees = 2 * Degrees(std::atan(1 / (2 * number.value)));
    if (RoundToDecimals(degrees, kDecimals) == 0) {
        return Refused(std::string(kResultRoundsToNothing));
    }
    const AngleText angle = DegreesText(degrees, kDecimals);
    const DegreesAndMinutes whole = ToMinutes(degrees);
    std::string line =
        Fill("{angle} {angleWord} ({degrees} {degreesWord} {minutes} {minutesWord})",
             {{"angle", angle.number},
              {"angleWord", std::string(angle.word)},
              {"degrees", NumberText(whole.degrees)},
              {"degreesWord", std::string(CountWord(whole.degrees, "degree", "degrees"))},
              {"minutes", NumberText(whole.minutes)},
              {"minutesWord", std::string(CountWord(whole.minutes, "minute", "minutes"))}});
    return {{std::move(line)}, {}, FrogFigure(number.value, degrees)};
}

ToolAnswer FrogNumberOfAngle(std::string_view typedAngle) {
    const PositiveValue angle = ReadPositive(typedAngle, kAngleWords);
    if (!angle.problem.empty()) {
        return Refused(angle.problem);
    }
    if (angle.value >= kHalfCircleDegrees) {
        return Refused(
            Fill("frog angle {value} is not less than 180", {{"value", QuotedValue(angle.text)}}));
    }
    const double number = 1 / (2 * std::tan(Radians(angle.value / 2)));
    if (!std::isfinite(number)) {
        return Refused(ResultBeyondTheRange());
    }
    if (RoundToDecimals(number, kDecimals) == 0) {
        return Refused(std::string(kResultRoundsToNothing));
    }
    std::string line = Fill("#{number}", {{"number", FixedText(number, kDecimals)}});
    return {{std::move(line)}, {}, FrogFigure(number, angle.value)};
}

}  // namespace curve
