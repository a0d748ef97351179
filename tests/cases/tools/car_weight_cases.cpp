/*
 * Builds the car-weight tool's table. Each case types a body length and a scale, picks a length
 * unit, and expects either one answer line in ounces and grams or a refusal message. Refused
 * reuses Weighed, so both kinds of case set the same fields and unit option. The cases cover
 * rounding ties in ounces and grams, each unit, fractions and exponents, the ways a scale is
 * typed, and the inputs refused.
 */
#include "engine/length_units.h"
#include "tests/cases/tool_case.h"

// Car weight: the recommended practice's weight of a car of a body length,
// rounded on the decimal values typed, and the scales it has no weights for.
namespace {

// The length and scale go in as typed, under the text fields' names. The unit becomes the int
// value of what LengthUnitNamed returns for its short name, so "mm" selects the option a user
// would choose for millimetres.
ToolCase Weighed(std::string name, std::string length, std::string_view unit, std::string scale,
                 std::string line) {
    ToolCase asked;
    asked.name = std::move(name);
    asked.tool = "car-weight";
    asked.texts = {{"txtLength", std::move(length)}, {"cboScale", std::move(scale)}};
    asked.choices = {{"optUnit", static_cast<int>(LengthUnitNamed(unit))}};
    asked.lines = {std::move(line)};
    return asked;
}

ToolCase Refused(std::string name, std::string length, std::string scale, std::string problem) {
    // Every refusal is asked in inches. The empty answer passed on still leaves Weighed's list
    // holding one empty line, so the next line clears it: a refusal has no answer lines, only its
    // problem.
    ToolCase asked = Weighed(std::move(name), std::move(length), "in", std::move(scale), {});
    asked.lines.clear();
    asked.problem = std::move(problem);
    return asked;
}

// Ends the message for each scale with no weights; the two refused scales below append it after
// their own text.
constexpr std::string_view kScalesWithWeights =
    "N (1:160), HO (1:87.1), H0 (1:87), S (1:64), O (1:48)";

}  // namespace

std::vector<ToolCase> CarWeightCases() {
    // Made a std::string so the message literals below can be joined to it with +, which a
    // std::string_view does not take.
    const std::string scales(kScalesWithWeights);
    // The grams come from the unrounded ounces at 28.349523125 g each, not from the 0.1 oz shown:
    // 5.1 in of HO is 3.55 oz, which makes 100.64 g and so 101 g beside 3.6 oz. Ties are of the
    // exact decimals typed, so 5.3 gives 3.65 oz and stays at the even 3.6, while a digit far past
    // it tips TieJustPassed up to 3.7.
    return {
        Weighed("SixInchesHO", "6", "in", "HO", "4.0 oz (113 g)"),
        Weighed("FourInchesN", "4", "in", "N", "1.1 oz (31 g)"),
        Weighed("EightInchesS", "8", "in", "S", "6.0 oz (170 g)"),
        Weighed("TenInchesO", "10", "in", "O", "15.0 oz (425 g)"),
        // 3.55 oz exactly, 3.5499... as doubles: the tie goes to the even 3.6.
        Weighed("TieOfTheDecimalsGoesUpToEven", "5.1", "in", "HO", "3.6 oz (101 g)"),
        // 0.65 oz exactly, 0.6500...1 as doubles: the tie goes to the even 0.6.
        Weighed("TieOfTheDecimalsGoesDownToEven", "1", "in", "N", "0.6 oz (18 g)"),
        Weighed("ElevenInchesN", "11", "in", "N", "2.2 oz (61 g)"),
        Weighed("ThreeInchesN", "3", "in", "N", "1.0 oz (27 g)"),
        Weighed("TieJustPassed", "5.3000000000000000000001", "in", "HO", "3.7 oz (103 g)"),
        Weighed("TieNotPassed", "5.3", "in", "HO", "3.6 oz (103 g)"),
        // 22679618.5 g exactly.
        Weighed("TieOfTheGrams", "1599998", "in", "HO", "800000.0 oz (22679618 g)"),
        Weighed("EuropeanH0WeighsAsHO", "0.3", "in", "H0", "1.2 oz (33 g)"),
        Weighed("HORatioTyped", "4.9", "in", "1:87.1", "3.4 oz (98 g)"),
        Weighed("NRatioWithoutOneColon", "4", "in", "160", "1.1 oz (31 g)"),
        Weighed("NameInSmallLetters", "4.45", "in", "o", "9.4 oz (268 g)"),
        Weighed("Millimetres", "152.4", "mm", "HO", "4.0 oz (113 g)"),
        Weighed("TieInMillimetres", "25.4", "mm", "N", "0.6 oz (18 g)"),
        Weighed("Centimetres", "15.24", "cm", "HO", "4.0 oz (113 g)"),
        Weighed("Metres", "0.3048", "m", "O", "17.0 oz (482 g)"),
        Weighed("TieInMetres", "0.11303", "m", "O", "9.4 oz (268 g)"),
        Weighed("FractionOfAFoot", "1/2", "ft", "N", "1.4 oz (40 g)"),
        Weighed("MixedNumber", "5 3/4", "in", "HO", "3.9 oz (110 g)"),
        Weighed("Third", "1/3", "in", "HO", "1.2 oz (33 g)"),
        Weighed("Exponent", "1.5E1", "in", "HO", "8.5 oz (241 g)"),
        Weighed("ExponentWithD", "2.1D1", "in", "S", "12.5 oz (354 g)"),
        Weighed("Tiny", "1E-20", "in", "N", "0.5 oz (14 g)"),
        Weighed("Huge", "1E30", "in", "HO",
                "500000000000000000000000000001.0 oz (14174761562500000000000000000028 g)"),
        Refused("BritishOO", "6", "OO",
                "scale \"OO\" has no car weight in the recommended "
                "practice, which gives weights for " +
                    scales),
        Refused("RatioWithoutWeights", "6", "1:76",
                "scale \"1:76\" has no car weight in the recommended practice, which gives "
                "weights for " +
                    scales),
        Refused("ZeroLength", "0", "HO", "length \"0\" is not more than 0"),
        Refused("NegativeLength", "-6", "HO", "length \"-6\" is not more than 0"),
        Refused("LengthWithItsUnit", "6in", "HO",
                "length \"6in\" is not a number, a fraction or a mixed number"),
        Refused("LengthOverZero", "6/0", "HO", "length \"6/0\" has a denominator of 0"),
        Refused("TooLarge", "1E40", "HO",
                "length \"1E40\" needs more digits than the weight is worked out with"),
        Refused("TooManyDigits", "5.3000000000000000000000000000000001", "HO",
                "length \"5.3000000000000000000000000000000001\" needs more digits than "
                "the weight is worked out with"),
    };
}
