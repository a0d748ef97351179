/*
 * Converts a turnout's frog number to its angle and back by the half-angle definition. Each answer
 * shows two decimals and comes with a FrogFigure drawing. Both directions read their value through
 * ReadPositive and refuse results that round to zero. The angle answer also gives the angle in
 * whole degrees and minutes.
 */
#include "tools/curve/frog.h"

#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/curve/angles.h"
#include "tools/curve/frog_figure.h"
#include "tools/shared/plural_count.h"
#include "tools/shared/typed_value.h"

namespace curve {

namespace {

constexpr int kMinutesPerDegree = 60;
constexpr int kDecimals = 2;

constexpr ValueWords kNumberWords{N_("frog number {value} {problem}"),
                                  N_("frog number {value} is not more than 0")};
constexpr ValueWords kAngleWords{N_("frog angle {value} {problem}"),
                                 N_("frog angle {value} is not more than 0")};

ToolAnswer Refused(std::string problem) {
    return {{}, std::move(problem), {}};
}

// The angle to the nearest minute, 59.6 minutes making the next degree.
struct DegreesAndMinutes {
    int degrees;
    int minutes;
};

DegreesAndMinutes ToMinutes(double degrees) {
    // Rounding the total minutes first lets a carry reach the degree. For example, 9.53 degrees is
    // 571.8 minutes, which rounds to 572, so 9 degrees 32 minutes.
    const int minutes = static_cast<int>(RoundToDecimals(degrees * kMinutesPerDegree, 0));
    return {minutes / kMinutesPerDegree, minutes % kMinutesPerDegree};
}

}  // namespace

ToolAnswer FrogAngleOfNumber(std::string_view typedNumber) {
    const TypedValue number = ReadPositive(typedNumber, kNumberWords);
    if (!number.problem.empty()) {
        return Refused(number.problem);
    }
    // Half the spread over the length N is tan(angle / 2). For #6, atan(1 / 12) is about 4.76
    // degrees, which doubles to about 9.53.
    const double degrees = 2 * Degrees(std::atan(1 / (2 * number.value)));
    if (RoundToDecimals(degrees, kDecimals) == 0) {
        return Refused(std::string(Translate(kResultRoundsToNothing)));
    }
    const DegreesAndMinutes whole = ToMinutes(degrees);
    const std::string minutes =
        Fill(TranslatePlural("{minutes} minute", "{minutes} minutes", PluralCount(whole.minutes)),
             {{"minutes", NumberText(whole.minutes)}});
    // The whole degrees go through DegreesText with 0 decimals so that they get their own singular
    // or plural word, as the minutes do.
    std::string line =
        Fill("{angle} ({degrees} {minutes})", {{"angle", DegreesText(degrees, kDecimals)},
                                               {"degrees", DegreesText(whole.degrees, 0)},
                                               {"minutes", minutes}});
    return {{std::move(line)}, {}, FrogFigure(number.value, degrees)};
}

ToolAnswer FrogNumberOfAngle(std::string_view typedAngle) {
    const TypedValue angle = ReadPositive(typedAngle, kAngleWords);
    if (!angle.problem.empty()) {
        return Refused(angle.problem);
    }
    // From 180 degrees up, half the angle is 90 degrees or more, where the tangent becomes huge or
    // negative and gives no usable number.
    if (angle.value >= kHalfCircleDegrees) {
        return Refused(Fill(Translate("frog angle {value} is not less than 180"),
                            {{"value", QuotedValue(angle.text)}}));
    }
    const double number = 1 / (2 * std::tan(Radians(angle.value / 2)));
    // A very small angle makes the tangent nearly 0, so the number can overflow to infinity.
    if (!std::isfinite(number)) {
        return Refused(ResultBeyondTheRange());
    }
    if (RoundToDecimals(number, kDecimals) == 0) {
        return Refused(std::string(Translate(kResultRoundsToNothing)));
    }
    std::string line =
        Fill(Translate("#{number}"), {{"number", WithDecimalMark(FixedText(number, kDecimals))}});
    return {{std::move(line)}, {}, FrogFigure(number, angle.value)};
}

}  // namespace curve
