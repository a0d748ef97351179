#include "pages/arithmetic/feet_inches_to_metric.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/number_text.h"
#include "pages/arithmetic/fixed_decimals.h"
#include "pages/arithmetic/metric_units.h"
#include "pages/arithmetic/typed_number.h"

namespace {

constexpr std::string_view kNoFraction = "(none)";

// Decimals by the Index of the rounding options; any other Index means four.
constexpr std::array<int, 3> kDecimals{0, 2, 4};

int DecimalsFor(Globals::Choice roundSelect) {
    if (roundSelect < 0 || roundSelect >= static_cast<int>(kDecimals.size())) {
        return kDecimals.back();
    }
    return kDecimals[roundSelect];
}

// The inch fraction of a list entry such as "3/16"; "(none)", no entry and a
// text that is no fraction count as none.
double ListedFraction(Globals& state, std::string_view entry) {
    const std::size_t slash = entry.find('/');
    if (entry == kNoFraction || slash == std::string_view::npos) {
        return 0;
    }
    state.Numerator = LeadingNumber(entry.substr(0, slash));
    state.Denominator = LeadingNumber(entry.substr(slash + 1));
    return state.Numerator / state.Denominator;
}

}  // namespace

void ConvertFeetInchesToMetric(Globals& state, FeetInchesToMetricBoxes& boxes) {
    state.InchFraction = ListedFraction(state, boxes.InputFraction);
    const MetricUnit unit = MetricUnitFor(state.ConvertTo2Choice);
    state.Factor = unit.unitsPerInch;
    const double inches = ReadMixedNumber(state, boxes.InputFeet) * kInchesPerFoot +
                          ReadMixedNumber(state, boxes.InputInches);
    const double metric = (inches + state.InchFraction) * state.Factor;
    boxes.OutputValue2.clear();
    if (!std::isfinite(metric)) {
        return;
    }

    const int decimals = DecimalsFor(state.RoundSelectChoice);
    const double rounded = RoundToDecimals(metric, decimals);
    const std::string roundedText = NumberText(rounded);
    boxes.OutputValue2 = decimals == 0 ? roundedText : FixedDecimalsText(roundedText, decimals);
    boxes.OutputValue2 += unit.word;
    // Singular below 2, as in "1.50 meter".
    if (std::floor(rounded) > 1) {
        boxes.OutputValue2 += "s";
    }
}
