#include "pages/arithmetic/scale_to_scale.h"

#include "engine/scale_lookup.h"
#include "engine/unit_counts.h"
#include "engine/unit_words.h"
#include "pages/arithmetic/scale_ratio.h"
#include "pages/arithmetic/scaled_length.h"
#include "pages/arithmetic/typed_number.h"

namespace {

// The short words of this page: no plural but for the metres, and an inch
// word only when there is something to measure in inches; in a translated
// language the units' symbols, the metre's too.
LengthWords ChooseShortWords(const LengthBreakdown& length, bool imperial) {
    constexpr LengthPatterns kSymbols{kMileSymbol,  kFootSymbol,       kInchSymbol,
                                      kMeterSymbol, kCentimeterSymbol, kMillimeterSymbol};
    if (imperial) {
        return {.mile = " mi ",
                .foot = " ft ",
                .inch = NamesInches(length) ? " in " : "",
                .joiner = " & ",
                .counted = kSymbols};
    }
    return {.meter = kMeterWord.For(length.WholeMeters),
            .centimeter = " cm ",
            .millimeter = " mm ",
            .counted = kSymbols};
}

}  // namespace

ScaleToScaleTexts ConvertScaleToScale(const Globals& choices, ScaleToScaleTexts texts) {
    const double fromRatio = LookUpRatio(choices.ConvertFromScaleChoice, texts.CustomScaleFrom);
    const double toRatio = LookUpRatio(choices.ConvertToScaleChoice, texts.CustomScaleTo);
    const double modelLength = TakeTypedNumber(texts.Input6);
    const double scaledInches =
        ((modelLength * LookUpInchesPerUnit(choices.InUnitsChoice)) * fromRatio) / toRatio;
    // The input units 0 .. 5 (miles .. mm) pick the groupings of the same
    // Index, so the result comes in the unit family of the input.
    texts.OutputValue7 =
        DescribeScaledLength(scaledInches, choices.InUnitsChoice, ChooseShortWords);
    return texts;
}
