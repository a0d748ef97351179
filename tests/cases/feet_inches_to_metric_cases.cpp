/*
 * Lists the expected outcomes of the feet-and-inches-to-metric page as static vectors of page
 * cases, one vector per group, all built through Reading. Each row fixes the unit and rounding
 * choices, the three typed inputs and the texts expected afterwards. Taken together, the expected
 * texts show the page's rules by example: no digit before the decimal point below one, the plural
 * only for rounded values of 2 or more, and an empty result when the arithmetic leaves the double
 * range.
 */
#include "tests/cases/feet_inches_to_metric_cases.h"

#include <string>

namespace feet_inches_to_metric_cases {
namespace {

// The values 0, 1 and 2 are what the rows hand over as the ConvertTo2 and RoundSelect choices.
enum Unit : int { kMeters, kCm, kMm };
enum Decimals : int { kWhole, kTwo, kFour };

// The feet and inches boxes and the list keep what was typed and picked;
// only the result is written. "" as the fraction picks no entry at all.
PageCase Reading(std::string name, std::string feet, std::string inches, std::string fraction,
                 Unit unit, Decimals decimals, std::string result) {
    // feet, inches and fraction are copied, not moved, because each appears both among the typed
    // inputs and among the texts expected to stay unchanged.
    return {{std::move(name)},
            kFeetInchesToMetric,
            {{"ConvertTo2", unit}, {"RoundSelect", decimals}},
            {{"InputFeet", feet}, {"InputInches", inches}, {"InputFraction", fraction}},
            {{"InputFeet", feet},
             {"InputInches", inches},
             {"InputFraction", fraction},
             {"OutputValue2", std::move(result)}}};
}

}  // namespace

const std::vector<PageCase>& WorkedExamples() {
    // 5 ft 6 in is 66 in, and times 2.54 that gives 167.64 cm. 3 ft 3 3/8 in is 39.375 in, or
    // 1.000125 m, written as 1.00 meter. -60.96 shows that a negative value keeps the singular.
    static const std::vector<PageCase> cases{
        Reading("FiveFeetSix", "5", "6", "(none)", kCm, kTwo, "167.64 centimeters"),
        Reading("HalfInchInMeters", "0", "1", "1/2", kMeters, kFour, ".0381 meter"),
        Reading("SixFeetWholeMillimeters", "6", "0", "(none)", kMm, kWhole, "1829 millimeters"),
        Reading("RoundsToOneMeter", "3", "3", "3/8", kMeters, kTwo, "1.00 meter"),
        Reading("BelowHalfAMeterReadsZero", "1", "", "(none)", kMeters, kWhole, "0 meter"),
        Reading("EmptyBoxesReadZero", "", "", "(none)", kCm, kTwo, ".00 centimeter"),
        Reading("OneAndAHalfIsSingular", "4", "11", "(none)", kMeters, kTwo, "1.50 meter"),
        Reading("TwelveFeet", "12", "0", "(none)", kMeters, kTwo, "3.66 meters"),
        Reading("SixteenthFraction", "0", "10", "1/16", kCm, kTwo, "25.56 centimeters"),
        Reading("FractionAlone", "", "", "3/8", kMm, kFour, "9.5250 millimeters"),
        Reading("NegativeKeepsSignAndSingular", "-2", "", "(none)", kCm, kTwo, "-60.96 centimeter"),
    };
    return cases;
}

const std::vector<PageCase>& TypedTexts() {
    // Boxes are read for their leading number or mixed number. 3 ft plus 5 1/2 in plus 3/8 is
    // 41.875 in, or 106.3625 cm, expected as 106.36. "5ft" reads 5 and "abc" reads 0. 11/32 in is
    // 8.73125 mm, expected as 8.7312.
    static const std::vector<PageCase> cases{
        Reading("MixedInchesCountFiveAndAHalf", "0", "5 1/2", "(none)", kCm, kTwo,
                "13.97 centimeters"),
        Reading("MixedInchesAndAListedFraction", "3", "5 1/2", "3/8", kCm, kTwo,
                "106.36 centimeters"),
        Reading("MixedFeet", "1 1/2", "0", "(none)", kCm, kTwo, "45.72 centimeters"),
        Reading("DecimalFeet", "1.5", "", "(none)", kCm, kTwo, "45.72 centimeters"),
        Reading("LeadingNumbersOnly", "5ft", "abc", "(none)", kCm, kTwo, "152.40 centimeters"),
        Reading("NoEntrySelectedIsNoFraction", "5", "6", "", kCm, kTwo, "167.64 centimeters"),
        Reading("ElevenThirtySeconds", "0", "0", "11/32", kMm, kFour, "8.7312 millimeters"),
        Reading("LastFractionOfTheList", "0", "0", "31/32", kMm, kTwo, "24.61 millimeters"),
        Reading("ThreeSixteenthsAlone", "", "", "3/16", kMm, kFour, "4.7625 millimeters"),
        Reading("NothingTypedNoFraction", "", "", "(none)", kMm, kFour, ".0000 millimeter"),
    };
    return cases;
}

// The plural looks at the rounded value, and the pattern writes the decimals.
const std::vector<PageCase>& RoundedValues() {
    // 78.58267716535433 in is 1.996 m: two decimals give 2.00 meters, four give 1.9960 meter. 1e20
    // ft is 3.048e22 mm, written out in full at two decimals but in E notation at none.
    static const std::vector<PageCase> cases{
        Reading("RoundsUpToTwoMeters", "0", "78.58267716535433", "(none)", kMeters, kTwo,
                "2.00 meters"),
        Reading("StaysBelowTwoAtFourDecimals", "0", "78.58267716535433", "(none)", kMeters, kFour,
                "1.9960 meter"),
        Reading("NearlyTwoIsSingular", "0", "78.736", "(none)", kMeters, kFour, "1.9999 meter"),
        Reading("NegativeBelowOneHasNoIntegerDigit", "0", "-0.0984251968503937", "(none)", kCm,
                kTwo, "-.25 centimeter"),
        Reading("NegativeRoundingToZeroHasNoSign", "0", "-0.001", "(none)", kCm, kTwo,
                ".00 centimeter"),
        Reading("HugeValueWrittenOut", "1e20", "", "(none)", kMm, kTwo,
                "30480000000000000000000.00 millimeters"),
        Reading("HugeValueWholeNumber", "1e20", "", "(none)", kMm, kWhole, "3.048E+22 millimeters"),
    };
    return cases;
}

const std::vector<PageCase>& OutOfRange() {
    // 1e308 ft times 304.8 exceeds the double range, and 1e307 ft plus 1e308 in is 2.2e308 in,
    // which exceeds it too; both rows expect an empty result.
    static const std::vector<PageCase> cases{
        Reading("FeetBeyondDoubleRange", "1e308", "", "(none)", kMm, kTwo, ""),
        Reading("SumBeyondDoubleRange", "1e307", "1e308", "(none)", kMeters, kWhole, ""),
    };
    return cases;
}

const std::vector<PageCase>& OutsideTheWindow() {
    // Rows only the arithmetic can be handed: RoundSelect 7 is expected to act as four decimals,
    // ConvertTo2 9 as millimeters, and a listed fraction with denominator 0 to give no result at
    // all.
    static const std::vector<PageCase> cases{
        Reading("UnknownDecimalsChoiceMeansFour", "0", "1", "(none)", kCm, Decimals{7},
                "2.5400 centimeters"),
        Reading("UnknownUnitChoiceMeansMillimeters", "0", "1", "(none)", Unit{9}, kTwo,
                "25.40 millimeters"),
        Reading("ListTextWithZeroDenominator", "1", "", "1/0", kCm, kTwo, ""),
    };
    return cases;
}

}  // namespace feet_inches_to_metric_cases
