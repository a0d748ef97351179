#include "tools/speed/scale_speed.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

const SpeedUnitEntry& EntryOf(SpeedUnit unit) {
    return kSpeedUnits[static_cast<std::size_t>(unit)];
}

// One distance unit per second in the speed unit, as a fraction in lowest
// terms: 5/88 for inches and mph.
struct Factor {
    double numerator;
    double denominator;
};

Factor FactorOf(const LengthUnit& distance, SpeedUnit speed) {
    const std::int64_t numerator = distance.micrometres * kSecondsPerHour;
    const std::int64_t denominator = EntryOf(speed).micrometresPerHour;
    const std::int64_t common = std::gcd(numerator, denominator);
    const std::int64_t reducedNumerator = numerator / common;
    const std::int64_t reducedDenominator = denominator / common;
    return {static_cast<double>(reducedNumerator), static_cast<double>(reducedDenominator)};
}

// A value that must be more than 0, read by the strict reader.
struct Positive {
    double value = 0;
    std::string problem;
};

Positive ReadPositive(std::string_view what, std::string_view text) {
    const ValueCheck check = CheckNumber(text);
    if (!check.problem.empty()) {
        return {0, std::string(what) + " " + QuotedValue(check.text) + " " +
                       std::string(check.problem)};
    }
    if (!(check.value > 0)) {
        return {0, std::string(what) + " " + QuotedValue(check.text) + " is not more than 0"};
    }
    return {check.value, {}};
}

// The distance and, when `what` names one, a second value (the time or the
// speed); each must be more than 0.
struct Inputs {
    double distance = 0;
    double other = 0;
    std::string problem;
};

Inputs ReadInputs(const ModelDistance& distance, std::string_view what = {},
                  std::string_view text = {}) {
    Positive length = ReadPositive("distance", distance.text);
    if (!length.problem.empty() || what.empty()) {
        return {length.value, 0, std::move(length.problem)};
    }
    Positive other = ReadPositive(what, text);
    return {length.value, other.value, std::move(other.problem)};
}

// distance x ratio x factor / divisor, the one division last; none when it
// leaves the range of numbers.
std::optional<double> Scaled(double distance, double ratio, Factor factor, double divisor) {
    const double value = distance * factor.numerator * ratio / (factor.denominator * divisor);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Tenths(double value) {
    return NumberText(RoundToDecimals(value, 1));
}

std::string SecondsText(double seconds) {
    const double rounded = RoundToDecimals(seconds, 1);
    return NumberText(rounded) + (rounded == 1 ? " second" : " seconds");
}

}  // namespace

std::string_view SpeedUnitName(SpeedUnit unit) {
    return EntryOf(unit).name;
}

std::string_view SpeedUnitWords(SpeedUnit unit) {
    return EntryOf(unit).words;
}

SpeedAnswer MeasuredSpeed(const ModelDistance& distance, std::string_view seconds) {
    const Inputs inputs = ReadInputs(distance, "time", seconds);
    if (!inputs.problem.empty()) {
        return {{}, inputs.problem};
    }
    const LengthUnit& unit = kLengthUnits[distance.unit];
    const auto mph =
        Scaled(inputs.distance, distance.ratio, FactorOf(unit, SpeedUnit::Mph), inputs.other);
    const auto kmh =
        Scaled(inputs.distance, distance.ratio, FactorOf(unit, SpeedUnit::Kmh), inputs.other);
    if (!mph || !kmh) {
        return {{}, ResultBeyondTheRange()};
    }
    return {Tenths(*mph) + " " + std::string(SpeedUnitWords(SpeedUnit::Mph)) + " (" + Tenths(*kmh) +
                " " + std::string(SpeedUnitWords(SpeedUnit::Kmh)) + ")",
            {}};
}

SpeedAnswer SecondsAtSpeed(const ModelDistance& distance, std::string_view speed, SpeedUnit unit) {
    const Inputs inputs = ReadInputs(distance, "speed", speed);
    if (!inputs.problem.empty()) {
        return {{}, inputs.problem};
    }
    const auto seconds = Scaled(inputs.distance, distance.ratio,
                                FactorOf(kLengthUnits[distance.unit], unit), inputs.other);
    if (!seconds) {
        return {{}, ResultBeyondTheRange()};
    }
    return {SecondsText(*seconds), {}};
}

TimingTable TimingTableFor(const ModelDistance& distance, SpeedUnit unit) {
    const Inputs inputs = ReadInputs(distance);
    if (!inputs.problem.empty()) {
        return {{}, inputs.problem};
    }
    const Factor factor = FactorOf(kLengthUnits[distance.unit], unit);
    TimingTable table;
    for (int row = 1; row <= kTableRows; ++row) {
        const double speed = row * kTableStep;
        const auto seconds = Scaled(inputs.distance, distance.ratio, factor, speed);
        if (!seconds) {
            return {{}, ResultBeyondTheRange()};
        }
        table.lines.push_back(NumberText(speed) + " " + std::string(SpeedUnitWords(unit)) + ": " +
                              SecondsText(*seconds));
    }
    return table;
}
