#include "pages/arithmetic/feet_inches_to_metric.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/counts.h"
#include "engine/fraction_texts.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "pages/arithmetic/fixed_decimals.h"
#include "pages/arithmetic/metric_units.h"
#include "pages/arithmetic/typed_number.h"

namespace {

// Decimals by the Index of the rounding options; any other Index means four.
constexpr std::array<int, 3> kDecimals{0, 2, 4};

int DecimalsFor(Choice roundSelect) {
    if (roundSelect < 0 || roundSelect >= static_cast<int>(kDecimals.size())) {
        return kDecimals.back();
    }
    return kDecimals[roundSelect];
}

// The inch fraction of a list entry such as "3/16": its numerator over its
// denominator. "(none)", no entry and a text that is no fraction count as none.
double ListedFraction(std::string_view entry) {
    const std::size_t slash = entry.find('/');
    if (entry == kNoFractionEntry || slash == std::string_view::npos) {
        return 0;
    }
    return LeadingNumber(entry.substr(0, slash)) / LeadingNumber(entry.substr(slash + 1));
}

}  // namespace

FeetInchesToMetricTexts ConvertFeetInchesToMetric(const Globals& choices,
                                                  FeetInchesToMetricTexts texts) {
    const MetricUnit unit = MetricUnitFor(choices.ConvertTo2Choice);
    const double inches =
        ReadMixedNumber(texts.InputFeet) * kInchesPerFoot + ReadMixedNumber(texts.InputInches);
    const double metric = (inches + ListedFraction(texts.InputFraction)) * unit.unitsPerInch;
    texts.OutputValue2.clear();
    if (!std::isfinite(metric)) {
        return texts;
    }

    const int decimals = DecimalsFor(choices.RoundSelectChoice);
    const double rounded = RoundToDecimals(metric, decimals);
    const std::string roundedText = NumberText(rounded);
    const std::string number =
        decimals == 0 ? roundedText : FixedDecimalsText(roundedText, decimals);
    if (KeepsEnglishForms()) {
        // The whole units decide the word: "1.50 meter", "2.00 meters".
        texts.OutputValue2 = number + std::string(unit.word.For(std::floor(rounded)));
    } else {
        texts.OutputValue2 = Counted(unit.count, NumberCount(WithWholeZero(number)));
    }
    return texts;
}
