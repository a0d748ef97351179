#include "pages/arithmetic/metric_to_feet_inches.h"

#include <cmath>

#include "engine/fraction_rounding.h"
#include "engine/number_text.h"
#include "engine/units.h"
#include "pages/arithmetic/metric_units.h"
#include "pages/arithmetic/signed_result.h"
#include "pages/arithmetic/typed_number.h"

namespace {

constexpr Choice kFeetAndInches = 0;

// The feet are split off the rounded inches in floating point, which holds
// every size a double can. " feet " stays plural even for one foot.
std::string ComposeInches(const RoundedInches& rounded, bool feetAndInches) {
    std::string text;
    double wholeInches = rounded.InchCount;
    if (feetAndInches) {
        const double wholeFeet = std::floor(rounded.InchCount / kInchesPerFoot);
        wholeInches = std::fmod(rounded.InchCount, kInchesPerFoot);
        if (wholeFeet > 0) {
            text += NumberText(wholeFeet);
            text += " feet ";
        }
    }
    if (wholeInches > 0) {
        text += NumberText(wholeInches);
        if (!rounded.FractionText.empty()) {
            text += " and ";
        }
    }
    text += rounded.FractionText;
    text += kInchWord.For(wholeInches);
    return text;
}

}  // namespace

MetricToFeetInchesTexts ConvertMetricToFeetInches(const Globals& choices,
                                                  MetricToFeetInchesTexts texts) {
    const double unitsPerInch = MetricUnitFor(choices.ConvertFromChoice).unitsPerInch;
    const double inchValue = TakeTypedNumber(texts.InputValue) / unitsPerInch;
    texts.OutputValue.clear();
    if (!std::isfinite(inchValue)) {
        return texts;
    }
    const double inches = std::fabs(inchValue);
    const double inchCount = std::floor(inches);
    const RoundedInches rounded =
        RoundToChosenFraction(inchCount, inches - inchCount, choices.ConvertToChoice);
    // What a length that rounds to nothing reads: " inch", without a sign.
    texts.OutputValue =
        WithSign(inchValue < 0, ComposeInches(rounded, choices.FeetInchesChoice == kFeetAndInches),
                 kInchWord.singular);
    return texts;
}
