#include "pages/arithmetic/metric_to_feet_inches.h"

#include <cmath>
#include <vector>

#include "engine/counts.h"
#include "engine/fraction_rounding.h"
#include "engine/number_text.h"
#include "engine/unit_counts.h"
#include "engine/units.h"
#include "pages/arithmetic/metric_units.h"
#include "pages/arithmetic/signed_result.h"
#include "pages/arithmetic/typed_number.h"

namespace {

constexpr Choice kFeetAndInches = 0;

// The rounded inches as whole feet, when they are asked for, and the inches
// left. The feet are split off in floating point, which holds every size a
// double can.
struct FeetAndInches {
    double wholeFeet = 0;
    double wholeInches = 0;
};

FeetAndInches SplitFeet(const RoundedInches& rounded, bool feetAndInches) {
    if (!feetAndInches) {
        return {0, rounded.InchCount};
    }
    return {std::floor(rounded.InchCount / kInchesPerFoot),
            std::fmod(rounded.InchCount, kInchesPerFoot)};
}

// The English words: " feet " stays plural even for one foot, and a length
// that rounds to nothing reads " inch".
std::string ComposeEnglishInches(const RoundedInches& rounded, const FeetAndInches& split) {
    std::string text;
    if (split.wholeFeet > 0) {
        text += NumberText(split.wholeFeet);
        text += " feet ";
    }
    if (split.wholeInches > 0) {
        text += NumberText(split.wholeInches);
        if (!rounded.FractionText.empty()) {
            text += " and ";
        }
    }
    text += rounded.FractionText;
    text += kInchWord.For(split.wholeInches);
    return text;
}

// The catalogue's words: "3 Fuß 3 3/8 Zoll", "6 Fuß", and "0 Zoll" for a
// length that rounds to nothing.
std::string ComposeCountedInches(const RoundedInches& rounded, const FeetAndInches& split) {
    std::vector<std::string> counts;
    if (split.wholeFeet > 0) {
        counts.push_back(Counted(kFootCount, NumberCount(NumberText(split.wholeFeet))));
    }
    if (split.wholeInches > 0 || !rounded.FractionText.empty() || counts.empty()) {
        counts.push_back(Counted(kInchCount, MixedCount(split.wholeInches, rounded.FractionText)));
    }
    return JoinedCounts(counts);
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
    const FeetAndInches split = SplitFeet(rounded, choices.FeetInchesChoice == kFeetAndInches);
    const bool roundsToNothing = rounded.InchCount == 0 && rounded.FractionText.empty();
    texts.OutputValue = WithSign(inchValue < 0 && !roundsToNothing,
                                 KeepsEnglishForms() ? ComposeEnglishInches(rounded, split)
                                                     : ComposeCountedInches(rounded, split));
    return texts;
}
