/*
 * Lists the expected outcomes of the full-size-to-scale page as static vectors of page cases, each
 * built by one SingleScalePage that names the page and its six controls. A row gives, in order,
 * its name, the typed length, its unit, the scale, the output form, the custom box text, the
 * expected result, and the expected length and custom box texts afterwards. The expected English
 * texts write fractions as "and 1/2" and leave a trailing space when no inches follow the feet or
 * miles. The result is empty whenever the scaled length is zero, too small to show or beyond the
 * double range.
 */
#include "tests/cases/full_size_to_scale_cases.h"

#include <string>

#include "tests/cases/single_scale_case.h"

namespace full_size_to_scale_cases {
namespace {

// Being constexpr and callable, this one object builds every row of the file, so all rows name the
// same page and controls.
constexpr SingleScalePage Reading{kFullSizeToScale, "InUnits", "OutUnits2",   "ToScale",
                                  "CustomScale",    "Input3",  "OutputValue3"};

}  // namespace

const std::vector<PageCase>& WorkedExamples() {
    // 100 ft at custom ratio 1 is 30.48 m, yet the expected text keeps the rounded millimetres
    // uncarried: 30 meters 47 centimeters 10 millimeters. "3 1/2" is read as a mixed number and
    // expected back in the box as 3.5.
    static const std::vector<PageCase> cases{
        Reading("FortyFeetHO_FeetInches", "40", kFeet, kHO, kFeetInchesOut, "", "5 and 1/2 inches",
                "40", ""),
        Reading("FortyFeetHO_Metric", "40", kFeet, kHO, kMetersCmMm, "",
                "13 centimeters 10 millimeters", "40", ""),
        Reading("FortyFeetHO_Millimeters", "40", kFeet, kHO, kMmOut, "", "140 millimeters", "40",
                ""),
        Reading("MileN_Metric", "1", kMiles, kN, kMetersCmMm, "",
                "10 meters 5 centimeters 8 millimeters", "1", ""),
        Reading("MileN_CmMm", "1", kMiles, kN, kCmMm, "", "1005 centimeters 8 millimeters", "1",
                ""),
        Reading("MileN_FeetInches", "1", kMiles, kN, kFeetInchesOut, "", "33 feet ", "1", ""),
        Reading("MileN_Inches", "1", kMiles, kN, kInchesOut, "", "396 inches", "1", ""),
        Reading("FiveHundredMilesN", "500", kMiles, kN, kMilesFeetInches, "", "3 miles 660 feet ",
                "500", ""),
        Reading("ThousandMilesHO", "1000", kMiles, kHO, kMilesFeetInches, "",
                "11 miles 2539 feet 11 and 23/32 inches", "1000", ""),
        Reading("MilesZ", "221", kMiles, kZ, kMilesFeetInches, "", "1 mile 24 feet ", "221", ""),
        Reading("FiftyFeetZ", "50", kFeet, kZ, kFeetInchesOut, "", "2 and 23/32 inches", "50", ""),
        Reading("OneFootLarge", "1", kFeet, k22_5, kFeetInchesOut, "", "17/32 inch", "1", ""),
        Reading("TwelveFeetO", "12", kFeet, kO, kFeetInchesOut, "", "3 inches", "12", ""),
        Reading("MixedNumberO", "3 1/2", kFeet, kO, kFeetInchesOut, "", "7/8 inch", "3.5", ""),
        Reading("HundredMetersHO", "100", kMeters, kHO, kMetersCmMm, "",
                "1 meter 14 centimeters 8 millimeters", "100", ""),
        Reading("HundredFeetCustomOne", "100", kFeet, kCustom, kMetersCmMm, "1",
                "30 meters 47 centimeters 10 millimeters", "100", "1"),
    };
    return cases;
}

const std::vector<PageCase>& EdgeCases() {
    // An empty box and "abc" both read 0, give no result and leave 0 in the box. 63359.99 in at
    // ratio 1 rounds to 5280 feet: the inches carry into feet, but the feet are not carried on
    // into a mile. "40 ft" reads its leading 40, and the box then shows 40.
    static const std::vector<PageCase> cases{
        Reading("ZeroGivesNothing", "0", kFeet, kHO, kFeetInchesOut, "", "", "0", ""),
        Reading("EmptyBoxReadsZero", "", kFeet, kHO, kFeetInchesOut, "", "", "0", ""),
        Reading("LettersGiveNothing", "abc", kFeet, kHO, kMetersCmMm, "", "", "0", ""),
        Reading("TooSmallForOneThirtySecond", "0.01", kInches, kZ, kFeetInchesOut, "", "", "0.01",
                ""),
        Reading("TooSmallForOneMillimeter", "0.01", kInches, kZ, kMmOut, "", "", "0.01", ""),
        Reading("OneInchWithFractionIsSingular", "1.5", kInches, kCustom, kFeetInchesOut, "1",
                "1 and 1/2 inch", "1.5", "1"),
        Reading("FractionWithoutWholeInches", "36.5", kInches, kCustom, kFeetInchesOut, "1",
                "3 feet 1/2 inch", "36.5", "1"),
        Reading("ThirteenInchesIsOneFootOneInch", "13", kInches, kCustom, kFeetInchesOut, "1",
                "1 foot 1 inch", "13", "1"),
        Reading("ExactlyOneMile", "220", kMiles, kZ, kMilesFeetInches, "", "1 mile ", "220", ""),
        Reading("InchCarryStopsAtFeet", "63359.99", kInches, kCustom, kMilesFeetInches, "1",
                "5280 feet ", "63359.99", "1"),
        Reading("TrailingTextIgnored", "40 ft", kFeet, kHO, kFeetInchesOut, "", "5 and 1/2 inches",
                "40", ""),
    };
    return cases;
}

// The custom box is read for its leading number, clamped to 1 .. 1000 and
// shown as used; the other scales leave it as typed.
const std::vector<PageCase>& CustomRatios() {
    // "0.5", "" and "abc" all become 1, and "1:87" reads its leading 1. 2500 is clamped to 1000,
    // so 1000 ft shows 1 foot.
    static const std::vector<PageCase> cases{
        Reading("BelowOneIsOne", "100", kFeet, kCustom, kMetersCmMm, "0.5",
                "30 meters 47 centimeters 10 millimeters", "100", "1"),
        Reading("EmptyIsOne", "100", kFeet, kCustom, kMetersCmMm, "",
                "30 meters 47 centimeters 10 millimeters", "100", "1"),
        Reading("LettersAreOne", "100", kFeet, kCustom, kMetersCmMm, "abc",
                "30 meters 47 centimeters 10 millimeters", "100", "1"),
        Reading("RatioTextReadsLeadingNumber", "100", kFeet, kCustom, kMetersCmMm, "1:87",
                "30 meters 47 centimeters 10 millimeters", "100", "1"),
        Reading("AboveThousandIsThousand", "1000", kFeet, kCustom, kFeetInchesOut, "2500",
                "1 foot ", "1000", "1000"),
        Reading("DecimalRatioStays", "40", kFeet, kCustom, kFeetInchesOut, "87.1",
                "5 and 1/2 inches", "40", "87.1"),
        Reading("FixedScaleLeavesBoxAlone", "40", kFeet, kHO, kFeetInchesOut, "abc",
                "5 and 1/2 inches", "40", "abc"),
    };
    return cases;
}

// A negative length reads as its magnitude with a minus sign, and one too
// small to show stays empty.
const std::vector<PageCase>& NegativeLengths() {
    // -40 ft is expected as the 40 ft texts with a leading minus, while -0.01 in keeps its typed
    // text and gives no result.
    static const std::vector<PageCase> cases{
        Reading("FortyFeetHO", "-40", kFeet, kHO, kFeetInchesOut, "", "-5 and 1/2 inches", "-40",
                ""),
        Reading("Metric", "-40", kFeet, kHO, kMetersCmMm, "", "-13 centimeters 10 millimeters",
                "-40", ""),
        Reading("Miles", "-500", kMiles, kN, kMilesFeetInches, "", "-3 miles 660 feet ", "-500",
                ""),
        Reading("TooSmallStaysEmpty", "-0.01", kInches, kZ, kFeetInchesOut, "", "", "-0.01", ""),
    };
    return cases;
}

const std::vector<PageCase>& OutOfRange() {
    // 1e308 miles in inches, and 1e307 in in millimetres (2.54e308), both exceed the double range.
    // Each gives no result, and the box is rewritten in E notation as 1E+308 or 1E+307.
    static const std::vector<PageCase> cases{
        Reading("MilesBeyondDoubleRange", "1e308", kMiles, kN, kMilesFeetInches, "", "", "1E+308",
                ""),
        Reading("NegativeMilesBeyondDoubleRange", "-1e308", kMiles, kCustom, kMmOut, "1", "",
                "-1E+308", "1"),
        Reading("InchesNearTheTopInMillimeters", "1e307", kInches, kCustom, kMmOut, "1", "",
                "1E+307", "1"),
    };
    return cases;
}

}  // namespace full_size_to_scale_cases
