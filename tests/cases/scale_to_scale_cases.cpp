/*
 * Builds the "Scale to Another Scale" tables. Reading clicks the unit, then the from scale, then
 * the to scale, types both custom boxes and the input, and expects all of these boxes and the
 * result after Convert. A length is multiplied by the from ratio and divided by the to ratio. The
 * result is written in the input's unit family, largest unit first, with a trailing space. Custom
 * boxes are clamped to 1 .. 1000 only when Custom is clicked for their side; otherwise they keep
 * what was typed.
 */
#include "tests/cases/scale_to_scale_cases.h"

#include <string>

#include "tests/cases/scale_choices.h"

namespace scale_to_scale_cases {
namespace {

// These are the texts of the from and to custom boxes. A default {} leaves both empty.
struct CustomBoxes {
    std::string from, to;
};

// The unit and the two scales clicked in that order, the custom boxes and the
// input typed; the result comes in the unit family of the input.
PageCase Reading(std::string name, std::string typed, InputUnit unit, ScaleChoice from,
                 ScaleChoice to, CustomBoxes custom, std::string result, std::string inputAfter,
                 CustomBoxes customAfter) {
    // Both custom boxes are always typed and always checked, even when a fixed scale is clicked.
    // This lets a row show that a fixed scale leaves the boxes untouched.
    return {{std::move(name)},
            kScaleToScale,
            {{"ScaleInUnits", unit}, {"ConvertFromScale", from}, {"ConvertToScale", to}},
            {{"CustomScaleFrom", std::move(custom.from)},
             {"CustomScaleTo", std::move(custom.to)},
             {"Input6", std::move(typed)}},
            {{"Input6", std::move(inputAfter)},
             {"CustomScaleFrom", std::move(customAfter.from)},
             {"CustomScaleTo", std::move(customAfter.to)},
             {"OutputValue7", std::move(result)}}};
}

}  // namespace

const std::vector<PageCase>& WorkedExamples() {
    static const std::vector<PageCase> cases{
        Reading("Inches", "10", kInches, kHO, kN, {}, "5 & 7/16 in ", "10", {}),
        Reading("Feet", "10", kFeet, kHO, kN, {}, "5 ft 5 & 5/16 in ", "10", {}),
        Reading("Miles", "10", kMiles, kHO, kN, {}, "5 mi 2343 ft ", "10", {}),
        Reading("Meters", "10", kMeters, kHO, kN, {}, "5 meters 44 cm 4 mm ", "10", {}),
        Reading("Centimeters", "10", kCm, kHO, kN, {}, "5 cm 4 mm ", "10", {}),
        Reading("Millimeters", "10", kMm, kHO, kN, {}, "5 mm ", "10", {}),
        Reading("OneMeterLargeToHO", "1", kMeters, k22_5, kHO, {}, "25 cm 8 mm ", "1", {}),
        Reading("TwentyMetersNToLarge", "20", kMeters, kN, k22_5, {}, "142 meters 22 cm 2 mm ",
                "20", {}),
        Reading("OneFootLargeToHO", "1", kFeet, k22_5, kHO, {}, "3 & 3/32 in ", "1", {}),
        Reading("TwelveFeetNToZ", "12", kFeet, kN, kZ, {}, "8 ft 8 & 23/32 in ", "12", {}),
        Reading("SixInchesOToLarge", "6", kInches, kO, k22_5, {}, "12 & 13/16 in ", "6", {}),
        Reading("ToCustom48", "3", kInches, kHO, kCustom, {"", "48"}, "5 & 7/16 in ", "3",
                {"", "48"}),
    };
    return cases;
}

const std::vector<PageCase>& EdgeCases() {
    // 3 m at the same scale floors to 2 meters 99 cm, and the remainder rounds to 10 mm without
    // being carried. A zero, empty or too-small length leaves the result empty.
    static const std::vector<PageCase> cases{
        Reading("SameScaleFoot", "1", kFeet, kHO, kHO, {}, "1 ft ", "1", {}),
        Reading("SameScaleWholeInches", "2", kInches, kHO, kHO, {}, "2 in ", "2", {}),
        Reading("FractionWithoutWholeInches", "0.75", kInches, kHO, kN, {}, "13/32 in ", "0.75",
                {}),
        Reading("OneMeterIsSingular", "2", kMeters, kS, kHO, {}, "1 meter 46 cm 10 mm ", "2", {}),
        Reading("TenMillimetersNotCarried", "2", kCm, kOO, kN, {}, "10 mm ", "2", {}),
        Reading("FloorsBelowWholeMeter", "3", kMeters, k22_5, k22_5, {}, "2 meters 99 cm 10 mm ",
                "3", {}),
        Reading("ZeroGivesNothing", "0", kFeet, kHO, kN, {}, "", "0", {}),
        Reading("EmptyBoxReadsZero", "", kFeet, kHO, kN, {}, "", "0", {}),
        Reading("TooSmallGivesNothing", "0.001", kMm, kN, kZ, {}, "", "0.001", {}),
        Reading("MixedNumber", "1 1/2", kInches, kHO, kHO, {}, "1 & 1/2 in ", "1.5", {}),
    };
    return cases;
}

// Each custom box is clamped to 1 .. 1000 and shown as used.
const std::vector<PageCase>& CustomRatios() {
    // From 0.5 is clamped to 1 and to 2500 is clamped to 1000, so 1000 inches × 1 / 1000 is 1
    // inch. Both boxes are rewritten with the clamped values.
    static const std::vector<PageCase> cases{
        Reading("BothCustom", "3", kInches, kCustom, kCustom, {"87.1", "48"}, "5 & 7/16 in ", "3",
                {"87.1", "48"}),
        Reading("FromBelowOneToAboveThousand", "1000", kInches, kCustom, kCustom, {"0.5", "2500"},
                "1 in ", "1000", {"1", "1000"}),
        Reading("EmptyFromLettersTo", "5", kFeet, kCustom, kCustom, {"", "abc"}, "5 ft ", "5",
                {"1", "1"}),
        Reading("FixedScalesLeaveBoxesAlone", "10", kInches, kHO, kN, {"abc", "2500"},
                "5 & 7/16 in ", "10", {"abc", "2500"}),
    };
    return cases;
}

const std::vector<PageCase>& NegativeLengths() {
    // The sign goes before the largest unit. A length that rounds to nothing shows no result and
    // no sign.
    static const std::vector<PageCase> cases{
        Reading("Inches", "-10", kInches, kHO, kN, {}, "-5 & 7/16 in ", "-10", {}),
        Reading("Meters", "-10", kMeters, kHO, kN, {}, "-5 meters 44 cm 4 mm ", "-10", {}),
        Reading("TooSmallStaysEmpty", "-0.001", kMm, kN, kZ, {}, "", "-0.001", {}),
    };
    return cases;
}

const std::vector<PageCase>& OutOfRange() {
    // 1e306 feet × 1000 / 1 is 1e309, which is beyond the largest double. The result is empty,
    // while the boxes keep 1000 and 1.
    static const std::vector<PageCase> cases{
        Reading("MilesBeyondDoubleRange", "1e308", kMiles, kHO, kN, {}, "", "1E+308", {}),
        Reading("RatiosTakeFeetBeyondRange", "1e306", kFeet, kCustom, kCustom, {"1000", "1"}, "",
                "1E+306", {"1000", "1"}),
    };
    return cases;
}

}  // namespace scale_to_scale_cases
