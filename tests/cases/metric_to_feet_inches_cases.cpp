/*
 * Builds the "Metric to Feet and Inches" test tables. Each row is made by Reading from the typed
 * length, the Indexes of the unit, precision and form options, and the input and result texts
 * expected after Convert. Each table is a function-local static that is built on its first call
 * and returned by reference. The expected texts fix the page's current format: an empty inch part
 * leaves two spaces, "1 feet" stays plural, and an empty or unreadable box reads as 0.
 */
#include "tests/cases/metric_to_feet_inches_cases.h"

#include <string>

namespace metric_to_feet_inches_cases {
namespace {

// The order of the enumerators gives the option Index stored in clicks, so reordering them changes
// which button a case clicks.
enum Unit : int { kMeters, kCm, kMm };
enum Precision : int { kHalf, kQuarter, kEighth, kSixteenth, kThirtySecond };
enum Form : int { kFeetInches, kInchesOnly };

// The clicks go in this order: unit, then precision, then form. The precision goes to the array
// named ConvertTo.
PageCase Reading(std::string name, std::string typed, Unit unit, Precision precision, Form form,
                 std::string inputAfter, std::string result) {
    return {{std::move(name)},
            kMetricToFeetInches,
            {{"ConvertFrom", unit}, {"ConvertTo", precision}, {"FeetInches", form}},
            {{"InputValue", std::move(typed)}},
            {{"InputValue", std::move(inputAfter)}, {"OutputValue", std::move(result)}}};
}

}  // namespace

// 100 cm is 39.37 inches, which is 3 feet 3.37 inches. 3.37 × 8 = 26.96, which rounds to 27
// eighths, or 3 3/8. Fractions round to the nearest step and are reduced: 2.5 m gives 14/32, shown
// as 7/16.
const std::vector<PageCase>& WorkedExamples() {
    // "7 1/2" cm is 2.95 inches, or 23.6 eighths. That rounds to 24 and carries to "3 inches".
    // 182.88 cm is exactly 72 inches, so the inch part is empty.
    static const std::vector<PageCase> cases{
        Reading("Cm100_Eighth_FeetInches", "100", kCm, kEighth, kFeetInches, "100",
                "3 feet 3 and 3/8 inches"),
        Reading("Cm100_Eighth_InchesOnly", "100", kCm, kEighth, kInchesOnly, "100",
                "39 and 3/8 inches"),
        Reading("Meters2_5_ThirtySecond_FeetInches", "2.5", kMeters, kThirtySecond, kFeetInches,
                "2.5", "8 feet 2 and 7/16 inches"),
        Reading("Mm1000_Quarter_FeetInches", "1000", kMm, kQuarter, kFeetInches, "1000",
                "3 feet 3 and 1/4 inches"),
        Reading("MixedNumberCarriesAnInch", "7 1/2", kCm, kEighth, kInchesOnly, "7.5", "3 inches"),
        Reading("OneInchWithFractionIsSingular", "50", kMm, kSixteenth, kInchesOnly, "50",
                "1 and 15/16 inch"),
        Reading("FractionAloneHasNoAnd", "1.27", kCm, kHalf, kInchesOnly, "1.27", "1/2 inch"),
        Reading("OneFootIsWrittenFeet", "45.72", kCm, kHalf, kFeetInches, "45.72",
                "1 feet 6 inches"),
        Reading("WholeFeetLeaveTwoSpaces", "182.88", kCm, kQuarter, kFeetInches, "182.88",
                "6 feet  inch"),
        Reading("CarryMakesTwoFeet", "60.9", kCm, kEighth, kFeetInches, "60.9", "2 feet  inch"),
        Reading("TwelveInchesInInchesForm", "30.48", kCm, kThirtySecond, kInchesOnly, "30.48",
                "12 inches"),
        Reading("EmptyIsZeroInch", "", kCm, kEighth, kInchesOnly, "0", " inch"),
        Reading("EmptyIsZeroInchInFeetForm", "", kMeters, kHalf, kFeetInches, "0", " inch"),
    };
    return cases;
}

const std::vector<PageCase>& TypedTexts() {
    static const std::vector<PageCase> cases{
        Reading("LettersAreZero", "abc", kCm, kEighth, kInchesOnly, "0", " inch"),
        Reading("TrailingLettersIgnored", "12abc", kCm, kEighth, kInchesOnly, "12",
                "4 and 3/4 inches"),
        Reading("LeadingZerosDropped", "007", kCm, kEighth, kInchesOnly, "7", "2 and 3/4 inches"),
        Reading("ExponentWrittenOut", "1e2", kCm, kEighth, kInchesOnly, "100", "39 and 3/8 inches"),
        Reading("TrailingZeroDropped", "2.50", kCm, kEighth, kInchesOnly, "2.5", "1 inch"),
        Reading("OneInchIsSingular", "2.54", kCm, kEighth, kInchesOnly, "2.54", "1 inch"),
    };
    return cases;
}

const std::vector<PageCase>& TwelveInchesAtEveryPrecision() {
    static const std::vector<PageCase> cases{
        Reading("Half", "30.48", kCm, kHalf, kFeetInches, "30.48", "1 feet  inch"),
        Reading("Quarter", "30.48", kCm, kQuarter, kFeetInches, "30.48", "1 feet  inch"),
        Reading("Eighth", "30.48", kCm, kEighth, kFeetInches, "30.48", "1 feet  inch"),
        Reading("Sixteenth", "30.48", kCm, kSixteenth, kFeetInches, "30.48", "1 feet  inch"),
        Reading("ThirtySecond", "30.48", kCm, kThirtySecond, kFeetInches, "30.48", "1 feet  inch"),
    };
    return cases;
}

// A negative length reads as its magnitude with a minus sign; a magnitude that
// rounds to nothing gets no sign.
const std::vector<PageCase>& NegativeLengths() {
    // -0.01 cm is 0.0039 inch, which is under half an eighth, so it rounds to 0 and shows as "
    // inch". "-0" is rewritten as "0".
    static const std::vector<PageCase> cases{
        Reading("HalfInch", "-1.27", kCm, kHalf, kInchesOnly, "-1.27", "-1/2 inch"),
        Reading("FeetAndInches", "-100", kCm, kEighth, kFeetInches, "-100",
                "-3 feet 3 and 3/8 inches"),
        Reading("CarriedToWholeFeet", "-182.88", kCm, kQuarter, kFeetInches, "-182.88",
                "-6 feet  inch"),
        Reading("RoundsToNothing", "-0.01", kCm, kEighth, kFeetInches, "-0.01", " inch"),
        Reading("MinusZero", "-0", kMm, kEighth, kInchesOnly, "0", " inch"),
    };
    return cases;
}

// 1e10 cm ÷ 2.54 is 3937007874.02 inches. That makes 328083989 feet with 6.02 inches left over.
const std::vector<PageCase>& LargeLengths() {
    // When the inch count overflows a double, the result is empty. The input box is still
    // rewritten in exponent form, such as "1E+308".
    static const std::vector<PageCase> cases{
        // 3937007874 inches: more than a signed 32-bit count holds.
        Reading("BeyondThirtyTwoBits", "1e10", kCm, kEighth, kFeetInches, "10000000000",
                "328083989 feet 6 inches"),
        Reading("BeyondDoubleRange", "1e308", kMeters, kEighth, kFeetInches, "1E+308", ""),
        Reading("NegativeBeyondDoubleRange", "-1e308", kMeters, kEighth, kInchesOnly, "-1E+308",
                ""),
    };
    return cases;
}

}  // namespace metric_to_feet_inches_cases
