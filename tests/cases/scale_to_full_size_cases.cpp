/*
 * Builds the "Model RR Scale to 1:1" tables through a SingleScalePage that holds the page's array
 * and box names. Because of this, each row lists only its typed texts, the unit, scale and
 * grouping Indexes, and the texts expected after Convert. Each table is a function-local static
 * returned by reference. The model length is multiplied by the scale's ratio and broken into the
 * chosen grouping. When the result passes the double range or rounds to nothing, the result box is
 * left empty.
 */
#include "tests/cases/scale_to_full_size_cases.h"

#include <string>

#include "tests/cases/single_scale_case.h"

namespace scale_to_full_size_cases {
namespace {

// The names are given in the order SingleScalePage declares its fields: page, unit array, grouping
// array, scale array, custom box, input box, result box.
constexpr SingleScalePage Reading{kScaleToFullSize, "ScaleUnits", "OutUnits",    "FromScale",
                                  "CustomScale2",   "Input5",     "OutputValue5"};

}  // namespace

// 1 inch at HO is 87.1 inches, which is 7 feet 3.1 inches. 3.1 × 32 = 99.2 rounds to 99, so the
// inches come in reduced thirty-seconds. 12 inches giving 220 feet shows that a whole result
// leaves an empty inch part.
const std::vector<PageCase>& WorkedExamples() {
    static const std::vector<PageCase> cases{
        Reading("InchesHO_FeetInches", "5.5", kInches, kHO, kFeetInchesOut, "",
                "39 feet 11 and 1/16 inches", "5.5", ""),
        Reading("InchesHO_Metric", "5.5", kInches, kHO, kMetersCmMm, "",
                "12 meters 16 centimeters 8 millimeters", "5.5", ""),
        // The page multiplies where "1:1 to Model RR Scale" divides: 5.5 inches
        // at 1:87.1 are the 479.05 inches that page turns back into 5 1/2.
        Reading("InchesHO_Inches", "5.5", kInches, kHO, kInchesOut, "", "479 and 1/16 inches",
                "5.5", ""),
        Reading("OneInchHO", "1", kInches, kHO, kFeetInchesOut, "", "7 feet 3 and 3/32 inches", "1",
                ""),
        Reading("TwoInchesLarge", "2", kInches, k22_5, kFeetInchesOut, "", "3 feet 9 inches", "2",
                ""),
        Reading("FootZ", "12", kInches, kZ, kMilesFeetInches, "", "220 feet ", "12", ""),
        Reading("MileZ", "1", kMiles, kZ, kMilesFeetInches, "", "220 miles ", "1", ""),
        Reading("HundredFeetN_Miles", "100", kFeet, kN, kMilesFeetInches, "", "3 miles 160 feet ",
                "100", ""),
        Reading("HundredFeetN_Feet", "100", kFeet, kN, kFeetInchesOut, "", "16000 feet ", "100",
                ""),
        Reading("HundredFeetN_Inches", "100", kFeet, kN, kInchesOut, "", "192000 inches", "100",
                ""),
        Reading("HundredFeetN_Millimeters", "100", kFeet, kN, kMmOut, "", "4876800 millimeters",
                "100", ""),
        Reading("CustomHundred", "3.5", kInches, kCustom, kFeetInchesOut, "100", "29 feet 2 inches",
                "3.5", "100"),
    };
    return cases;
}

// The floors of the metric breakdown land just below a whole centimetre, and
// the millimetres are not carried.
const std::vector<PageCase>& MetricFloors() {
    // 10 cm at HO is 871 cm. Even so, the centimetres floor to 70, and the remainder rounds to 10
    // millimetres instead of giving 71 centimetres.
    static const std::vector<PageCase> cases{
        Reading("TenCmHO", "10", kCm, kHO, kMetersCmMm, "",
                "8 meters 70 centimeters 10 millimeters", "10", ""),
        Reading("HundredFeetN", "100", kFeet, kN, kMetersCmMm, "",
                "4876 meters 79 centimeters 10 millimeters", "100", ""),
        Reading("HundredFeetN_CmMm", "100", kFeet, kN, kCmMm, "",
                "487679 centimeters 10 millimeters", "100", ""),
        Reading("TwentyFiveMmO", "25", kMm, kO, kMetersCmMm, "",
                "1 meter 19 centimeters 10 millimeters", "25", ""),
    };
    return cases;
}

const std::vector<PageCase>& EdgeCases() {
    // An empty box is rewritten as "0" and gives an empty result, whereas the metric-to-feet page
    // gives " inch". -0.0001 mm at Z rounds to nothing, so no sign shows either.
    static const std::vector<PageCase> cases{
        Reading("EmptyGivesNothing", "", kInches, kHO, kFeetInchesOut, "", "", "0", ""),
        Reading("MixedNumber", "5 1/2", kInches, kHO, kFeetInchesOut, "",
                "39 feet 11 and 1/16 inches", "5.5", ""),
        Reading("NegativeLength", "-2", kInches, k22_5, kFeetInchesOut, "", "-3 feet 9 inches",
                "-2", ""),
        Reading("NegativeTooSmall", "-0.0001", kMm, kZ, kMmOut, "", "", "-0.0001", ""),
    };
    return cases;
}

// The custom box is clamped to 1 .. 1000 and shown as used.
const std::vector<PageCase>& CustomRatios() {
    // When the ratio is clamped to 1000, 1 inch becomes 1000 inches, or 83 feet 4 inches. A box
    // that is below 1, empty or letters reads as 1 and is rewritten as "1".
    static const std::vector<PageCase> cases{
        Reading("BelowOneIsOne", "2", kInches, kCustom, kFeetInchesOut, "0.5", "2 inches", "2",
                "1"),
        Reading("EmptyIsOne", "2", kInches, kCustom, kFeetInchesOut, "", "2 inches", "2", "1"),
        Reading("LettersAreOne", "2", kInches, kCustom, kFeetInchesOut, "abc", "2 inches", "2",
                "1"),
        Reading("AboveThousandIsThousand", "1", kInches, kCustom, kFeetInchesOut, "2500",
                "83 feet 4 inches", "1", "1000"),
        Reading("DecimalRatioStays", "1", kInches, kCustom, kFeetInchesOut, "87.1",
                "7 feet 3 and 3/32 inches", "1", "87.1"),
    };
    return cases;
}

const std::vector<PageCase>& OutOfRange() {
    // 1e306 feet × 1000 is 1e309, which passes the largest double, so the result stays empty.
    static const std::vector<PageCase> cases{
        Reading("MilesBeyondDoubleRange", "1e308", kMiles, kZ, kMilesFeetInches, "", "", "1E+308",
                ""),
        Reading("RatioTakesFeetBeyondRange", "1e306", kFeet, kCustom, kInchesOut, "1000", "",
                "1E+306", "1000"),
    };
    return cases;
}

}  // namespace scale_to_full_size_cases
