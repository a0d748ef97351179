/*
 * Turns a model's distance, the scale's ratio and a time or a speed into a scale speed or a time.
 * ReadInputs reads the distance and then the second value, stopping at the first refusal. FactorOf
 * gives the distance unit's conversion to the speed unit as a reduced fraction of whole numbers.
 * Scaled multiplies everything before its one division and refuses results that are not finite.
 * MeasuredSpeed, SecondsAtSpeed and TimingTableFor each follow that path and round to tenths only
 * when writing.
 */
#include "tools/speed/scale_speed.h"

#include <array>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/shared/seconds_text.h"
#include "tools/shared/typed_value.h"

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

// The unit's enum value is its position in kSpeedUnits, so the two must keep the same order.
const SpeedUnitEntry& EntryOf(SpeedUnit unit) {
    return kSpeedUnits[static_cast<std::size_t>(unit)];
}

// One distance unit per second in the speed unit, as a fraction in lowest
// terms: 5/88 for inches and mph.
struct Factor {
    double numerator;
    double denominator;
};

// For inches and mph: 25,400 x 3600 = 91,440,000 over 1,609,344,000, which the common divisor
// reduces to 5/88.
Factor FactorOf(const LengthUnit& distance, SpeedUnit speed) {
    const std::int64_t numerator = distance.micrometres * kSecondsPerHour;
    const std::int64_t denominator = EntryOf(speed).micrometresPerHour;
    const std::int64_t common = std::gcd(numerator, denominator);
    const std::int64_t reducedNumerator = numerator / common;
    const std::int64_t reducedDenominator = denominator / common;
    return {static_cast<double>(reducedNumerator), static_cast<double>(reducedDenominator)};
}

// A line of the timing table, in the order of SpeedUnit.
constexpr std::array<std::string_view, kSpeedUnits.size()> kTableLines{
    N_("{speed} scale mph: {time}"), N_("{speed} scale km/h: {time}")};

constexpr ValueWords kDistanceWords{N_("distance {value} {problem}"),
                                    N_("distance {value} is not more than 0")};
constexpr ValueWords kTimeWords{N_("time {value} {problem}"),
                                N_("time {value} is not more than 0")};
constexpr ValueWords kSpeedWords{N_("speed {value} {problem}"),
                                 N_("speed {value} is not more than 0")};

// The distance and a second value (the time or the speed); each must be more
// than 0.
struct Inputs {
    double distance = 0;
    double other = 0;
    std::string problem;
};

// A refused distance returns before the second value is read, so only one sentence is given; a
// refused second value comes back with its problem and a value of 0.
Inputs ReadInputs(const ModelDistance& distance, std::string_view text, const ValueWords& words) {
    TypedValue length = ReadPositive(distance.text, kDistanceWords);
    if (!length.problem.empty()) {
        return {0, 0, std::move(length.problem)};
    }
    TypedValue other = ReadPositive(text, words);
    return {length.value, other.value, std::move(other.problem)};
}

// distance x ratio x factor / divisor, the one division last; none when it
// leaves the range of numbers.
std::optional<double> Scaled(double distance, double ratio, Factor factor, double divisor) {
    // 12 inches in 3 seconds at 1:87, in mph: 12 x 5 x 87 = 5220 over 88 x 3 = 264, about 19.77,
    // written 19.8.
    const double value = distance * factor.numerator * ratio / (factor.denominator * divisor);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Rounded to one decimal before writing, so NumberText sees 19.8, not 19.7727.
std::string Tenths(double value) {
    return WithDecimalMark(NumberText(RoundToDecimals(value, 1)));
}

}  // namespace

std::string_view SpeedUnitName(SpeedUnit unit) {
    return EntryOf(unit).name;
}

SpeedAnswer MeasuredSpeed(const ModelDistance& distance, std::string_view seconds) {
    const Inputs inputs = ReadInputs(distance, seconds, kTimeWords);
    if (!inputs.problem.empty()) {
        return {{}, inputs.problem};
    }
    const LengthUnit& unit = kLengthUnits[distance.unit];
    const auto mph =
        Scaled(inputs.distance, distance.ratio, FactorOf(unit, SpeedUnit::Mph), inputs.other);
    const auto kmh =
        Scaled(inputs.distance, distance.ratio, FactorOf(unit, SpeedUnit::Kmh), inputs.other);
    // Either unit leaving the range refuses the whole answer, even when the other could be shown.
    if (!mph || !kmh) {
        return {{}, ResultBeyondTheRange()};
    }
    return {Fill(Translate("{mph} scale mph ({kmh} scale km/h)"),
                 {{"mph", Tenths(*mph)}, {"kmh", Tenths(*kmh)}}),
            {}};
}

SpeedAnswer SecondsAtSpeed(const ModelDistance& distance, std::string_view speed, SpeedUnit unit) {
    const Inputs inputs = ReadInputs(distance, speed, kSpeedWords);
    if (!inputs.problem.empty()) {
        return {{}, inputs.problem};
    }
    // The typed speed is the divisor here: 12 inches at 1:87 and 10 mph gives 5220 / 880, about
    // 5.93, written 5.9 seconds.
    const auto seconds = Scaled(inputs.distance, distance.ratio,
                                FactorOf(kLengthUnits[distance.unit], unit), inputs.other);
    if (!seconds) {
        return {{}, ResultBeyondTheRange()};
    }
    // Rounding before SecondsText lets the plural follow the written number: 1.04 becomes 1, which
    // takes the singular.
    return {SecondsText(RoundToDecimals(*seconds, 1)), {}};
}

TimingTable TimingTableFor(const ModelDistance& distance, SpeedUnit unit) {
    // Only the distance is read; the speeds come from kTableStep and kTableRows, 10 to 100.
    TypedValue length = ReadPositive(distance.text, kDistanceWords);
    if (!length.problem.empty()) {
        return {{}, std::move(length.problem)};
    }
    const Factor factor = FactorOf(kLengthUnits[distance.unit], unit);
    TimingTable table;
    for (int row = 1; row <= kTableRows; ++row) {
        const double speed = row * kTableStep;
        const auto seconds = Scaled(length.value, distance.ratio, factor, speed);
        // One row leaving the range discards the lines already written and refuses the whole
        // table.
        if (!seconds) {
            return {{}, ResultBeyondTheRange()};
        }
        // kTableLines is indexed by the speed unit, so it must follow SpeedUnit's order.
        table.lines.push_back(Fill(Translate(kTableLines[static_cast<std::size_t>(unit)]),
                                   {{"speed", WithDecimalMark(NumberText(speed))},
                                    {"time", SecondsText(RoundToDecimals(*seconds, 1))}}));
    }
    return table;
}
