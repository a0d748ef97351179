/*
 * Builds the weight page's cases: both directions, negative weights, weights near the top of the
 * double range, and a direction the window never offers. Reading packs one row. It sets the Mass
 * choice to the direction and fills the LargeMass and SmallMass boxes. It then expects both boxes
 * back as the page leaves them, with the result in OutputValue6. Each list is a function-local
 * static, built on its first call and returned by reference for the rest of the run.
 */
#include "tests/cases/weight_cases.h"

#include <string>

namespace weight_cases {
namespace {

// The enumerators are 0 and 1, the values Reading puts into the Mass choice; the int underlying
// type lets OutsideTheWindow build Direction{3}.
enum Direction : int { kToMetric, kToImperial };

// The result and the two after-values are expected strings, so an empty result means the output
// box is left blank.
PageCase Reading(std::string name, std::string large, std::string small, Direction direction,
                 std::string result, std::string largeAfter, std::string smallAfter) {
    return {{std::move(name)},
            kWeight,
            {{"Mass", direction}},
            {{"LargeMass", std::move(large)}, {"SmallMass", std::move(small)}},
            {{"LargeMass", std::move(largeAfter)},
             {"SmallMass", std::move(smallAfter)},
             {"OutputValue6", std::move(result)}}};
}

}  // namespace

const std::vector<PageCase>& PoundsToKilograms() {
    // Worked rows: 3 pounds 4 ounces is 52 ounces, about 1474.2 grams, which reads as 1 kilogram
    // 474.2 grams. 4 pounds 6.5468 ounces come to about 1999.95 grams, and that gram part shows as
    // 1000 beside 1 kilogram. An empty box comes back as "0", and "2 1/2" comes back as "2.5".
    static const std::vector<PageCase> cases{
        Reading("OnePound", "1", "0", kToMetric, "453.6 grams", "1", "0"),
        Reading("TenPounds", "10", "0", kToMetric, "4 kilograms 535.9 grams", "10", "0"),
        Reading("OneKilogramIsSingular", "3", "4", kToMetric, "1 kilogram 474.2 grams", "3", "4"),
        Reading("BelowOneKilogram", "2", "3", kToMetric, "992.2 grams", "2", "3"),
        Reading("OneOunce", "0", "1", kToMetric, "28.3 grams", "0", "1"),
        Reading("MixedNumberAndEmptyBox", "2 1/2", "", kToMetric, "1 kilogram 134 grams", "2.5",
                "0"),
        Reading("HalfGramIsSingular", "0", "0.0176", kToMetric, "0.5 gram", "0", "0.0176"),
        Reading("NoRemainderKeepsTrailingSpace", "0", "35.274", kToMetric, "1 kilogram ", "0",
                "35.274"),
        Reading("RemainderNotCarried", "4", "6.5468", kToMetric, "1 kilogram 1000 grams", "4",
                "6.5468"),
        Reading("EmptyBoxesGiveNothing", "", "", kToMetric, "", "0", "0"),
        Reading("TooSmallToShowLeavesEmpty", "0", "0.0001", kToMetric, "", "0", "0.0001"),
        Reading("OuncesAboveAPound", "0", "32", kToMetric, "907.2 grams", "0", "32"),
    };
    return cases;
}

const std::vector<PageCase>& KilogramsToPounds() {
    // One kilogram is about 35.27 ounces, shown as 2 pounds 3.27 ounces. 907.18 grams leaves about
    // 15.9998 ounces over one pound, and that shows as 16. A box of letters comes back as "0".
    static const std::vector<PageCase> cases{
        Reading("OneKilogram", "1", "0", kToImperial, "2 pounds 3.27 ounces ", "1", "0"),
        Reading("OnePoundIsSingular", "0", "500", kToImperial, "1 pound 1.64 ounces ", "0", "500"),
        Reading("OuncesOnly", "0", "100", kToImperial, "3.53 ounces ", "0", "100"),
        Reading("LettersReadZero", "abc", "100", kToImperial, "3.53 ounces ", "0", "100"),
        Reading("BelowOneOunceIsSingular", "0", "20", kToImperial, "0.71 ounce", "0", "20"),
        Reading("FiveKilograms", "5", "0", kToImperial, "11 pounds 0.37 ounce", "5", "0"),
        Reading("TwoKilograms", "2", "0", kToImperial, "4 pounds 6.55 ounces ", "2", "0"),
        Reading("NoRemainderKeepsTrailingSpace", "0", "453.6", kToImperial, "1 pound ", "0",
                "453.6"),
        Reading("RemainderNotCarried", "0", "907.18", kToImperial, "1 pound 16 ounces ", "0",
                "907.18"),
    };
    return cases;
}

// A negative weight reads as its magnitude with a minus sign; one that
// rounds to nothing stays empty.
const std::vector<PageCase>& NegativeWeights() {
    static const std::vector<PageCase> cases{
        Reading("MinusOnePound", "-1", "0", kToMetric, "-453.6 grams", "-1", "0"),
        Reading("MinusTenPounds", "-10", "0", kToMetric, "-4 kilograms 535.9 grams", "-10", "0"),
        Reading("MinusOneKilogram", "-1", "0", kToImperial, "-2 pounds 3.27 ounces ", "-1", "0"),
        Reading("OuncesCancelPounds", "1", "-16", kToMetric, "", "1", "-16"),
        Reading("RoundsToNothing", "0", "-0.0001", kToMetric, "", "0", "-0.0001"),
    };
    return cases;
}

const std::vector<PageCase>& OutOfRange() {
    // Each of these weights overflows the result, so the output stays empty, while the page
    // rewrites the boxes in exponent form, "1e308" as "1E+308".
    static const std::vector<PageCase> cases{
        Reading("PoundsBeyondDoubleRange", "1e308", "0", kToMetric, "", "1E+308", "0"),
        Reading("KilogramsBeyondDoubleRange", "-1e308", "0", kToImperial, "", "-1E+308", "0"),
        Reading("SumBeyondDoubleRange", "1e307", "1.7e308", kToMetric, "", "1E+307", "1.7E+308"),
    };
    return cases;
}

const std::vector<PageCase>& OutsideTheWindow() {
    static const std::vector<PageCase> cases{
        Reading("AnyOtherChoiceIsKilogramsToPounds", "1", "0", Direction{3},
                "2 pounds 3.27 ounces ", "1", "0"),
    };
    return cases;
}

}  // namespace weight_cases
