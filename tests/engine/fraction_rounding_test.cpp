/*
 * Tests the inch-fraction rounding. ThirtySecondsText names k/32 in lowest terms.
 * RoundToChosenFraction rounds a fraction to the chosen precision's step and carries a full step
 * into the inch count. RoundToThirtySeconds does the same on a LengthBreakdown and carries twelve
 * inches on into feet. Precision choices 0 to 4 give steps from halves to thirty-seconds, as the
 * ladder test computes with 2 << precision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "engine/fraction_rounding.h"
#include "engine/fraction_texts.h"
#include "engine/length_breakdown.h"
#include "tests/support/row_name.h"

namespace {

// k/d in lowest terms, worked out independently of the engine's table.
std::string LowestTerms(int k, int d) {
    // Dividing both numbers by their greatest common divisor gives lowest terms; for example,
    // 24/32 has divisor 8 and becomes 3/4.
    const int divisor = std::gcd(k, d);
    return std::to_string(k / divisor) + "/" + std::to_string(d / divisor);
}

TEST(ThirtySecondsTextTest, EveryStepIsInLowestTerms) {
    // k runs from 1 to 31; the ends 0 and 32 are checked separately as empty.
    for (int k = 1; k < 32; ++k) {
        EXPECT_EQ(ThirtySecondsText(k), LowestTerms(k, 32)) << k;
    }
}

TEST(ThirtySecondsTextTest, OutsideOneToThirtyOneIsEmpty) {
    EXPECT_EQ(ThirtySecondsText(0), "");
    EXPECT_EQ(ThirtySecondsText(32), "");
    EXPECT_EQ(ThirtySecondsText(-1), "");
}

// One row: the precision choice, the fraction, the step text expected, and whether the inch count
// goes from 11 to 12.
struct ChosenCase : NamedRow {
    Choice precision;
    double fraction;
    std::string_view text;
    bool carriesInch;
};

// Bounds lie halfway between steps. At halves, 0.25 rounds up to 1/2 and 0.75 up to a whole inch.
// At thirty-seconds the top bound is 63/64 = 0.984375. Precision 7 rounds as thirty-seconds and -1
// as halves, and a negative or NaN fraction gives no text and no carry.
const ChosenCase kChosenCases[] = {
    {"ZeroAtHalves", 0, 0, "", false},
    {"ZeroAtQuarters", 1, 0, "", false},
    {"ZeroAtEighths", 2, 0, "", false},
    {"ZeroAtSixteenths", 3, 0, "", false},
    {"ZeroAtThirtySeconds", 4, 0, "", false},
    {"BoundBelongsToStepAbove", 0, 0.25, "1/2", false},
    {"TopBoundCarries", 0, 0.75, "", true},
    {"BelowFirstBoundAtHalves", 0, 0.2, "", false},
    {"BelowFirstBoundAtThirtySeconds", 4, 0.015, "", false},
    {"TopBoundAtThirtySecondsCarries", 4, 0.984375, "", true},
    {"JustBelowTopBound", 4, 0.98437, "31/32", false},
    {"SixteenThirtySecondsIsAHalf", 4, 0.5, "1/2", false},
    {"TwentyFourThirtySecondsIsThreeQuarters", 4, 0.75, "3/4", false},
    {"FourSixteenthsIsAQuarter", 3, 0.25, "1/4", false},
    {"QuarterUpperNeighbour", 4, 0.2656, "1/4", false},
    {"NineThirtySecondsLowerNeighbour", 4, 0.2657, "9/32", false},
    {"TwentyThreeThirtySecondsUpperNeighbour", 4, 0.7343, "23/32", false},
    {"ThreeQuartersLowerNeighbour", 4, 0.7344, "3/4", false},
    {"ThreeEighths", 2, 0.37, "3/8", false},
    {"NegativeFractionIsNothing", 2, -0.1, "", false},
    {"NinetyNineHundredthsAtEighthsCarries", 2, 0.99, "", true},
    {"FullInchCarries", 2, 1.5, "", true},
    {"NotANumberIsNothing", 2, std::numeric_limits<double>::quiet_NaN(), "", false},
    {"PrecisionAboveRangeUsesThirtySeconds", 7, 0.03, "1/32", false},
    {"PrecisionBelowRangeUsesHalves", -1, 0.3, "1/2", false},
};

class RoundToChosenFractionTest : public ::testing::TestWithParam<ChosenCase> {};

TEST_P(RoundToChosenFractionTest, GivesTheStepAndTheCarry) {
    const RoundedInches rounded =
        RoundToChosenFraction(11, GetParam().fraction, GetParam().precision);
    EXPECT_EQ(rounded.FractionText, GetParam().text);
    EXPECT_EQ(rounded.InchCount, GetParam().carriesInch ? 12 : 11)
        << "this rounding carries into the inches only, never on into feet";
}

INSTANTIATE_TEST_SUITE_P(Fractions, RoundToChosenFractionTest, ::testing::ValuesIn(kChosenCases),
                         RowName());

// Every bound of every ladder: the bound itself lies in the step above, the
// double just below it in the step below, so neighbouring steps meet without
// a gap or an overlap.
class LadderBoundsTest : public ::testing::TestWithParam<Choice> {};

// Step 0 and the full step both have no text; the full step shows up only as the carried inch.
std::string StepText(int step, int steps) {
    return step == 0 || step == steps ? std::string() : LowestTerms(step, steps);
}

TEST_P(LadderBoundsTest, NeighbouringStepsMeetAtEachBound) {
    const Choice precision = GetParam();
    // Precision 0 gives 2 steps and precision 4 gives 32.
    const int steps = 2 << precision;
    for (int below = 0; below < steps; ++below) {
        // The bound between step below and step below+1 is their midpoint; at quarters (4 steps)
        // with below = 1, it is 3/8 = 0.375.
        const double bound = (2.0 * below + 1) / (2.0 * steps);
        for (const auto& [fraction, step] :
             {std::pair{bound, below + 1}, std::pair{std::nextafter(bound, 0.0), below}}) {
            const RoundedInches rounded = RoundToChosenFraction(0, fraction, precision);
            EXPECT_EQ(rounded.FractionText, StepText(step, steps)) << fraction;
            // Only the top step carries, which raises the inch count from 0 to 1.
            EXPECT_EQ(rounded.InchCount, step == steps ? 1 : 0) << fraction;
        }
    }
}

// The range is half-open, so precisions 0 to 4 are tested.
INSTANTIATE_TEST_SUITE_P(Precisions, LadderBoundsTest, ::testing::Range<Choice>(0, 5),
                         [](const ::testing::TestParamInfo<Choice>& info) {
                             // Names such as OneIn2 and OneIn32 state the step size of each
                             // ladder.
                             return "OneIn" + std::to_string(2 << info.param);
                         });

// One row: whole inches and fraction before, the expected text, the inches after, and the feet
// added to the starting 5279.
struct ThirtySecondsCase : NamedRow {
    double inchCount;
    double fraction;
    std::string_view text;
    double inchCountAfter;
    double feetAdded;
};

// 11 inches plus a carried inch make 12, which become 0 inches and one more foot. 12 inches
// already present roll into a foot without any carry, and 0.1 rounds to 3/32 because 0.1 * 32 =
// 3.2.
const ThirtySecondsCase kThirtySecondsCases[] = {
    {"InchCarryMakesAFoot", 11, 0.99, "", 0, 1},
    {"StepWithoutCarry", 11, 0.5, "1/2", 11, 0},
    {"InchCarryWithinTheFoot", 5, 0.99, "", 6, 0},
    {"TwelveInchesAlreadyMakeAFoot", 12, 0.1, "3/32", 0, 1},
    {"NoFraction", 3, 0, "", 3, 0},
};

class RoundToThirtySecondsTest : public ::testing::TestWithParam<ThirtySecondsCase> {};

TEST_P(RoundToThirtySecondsTest, CarriesInchesAndFeet) {
    LengthBreakdown length;
    // Starting from a nonzero foot count lets the check read the added feet as a difference.
    length.WholeFeet = 5279;
    length.WholeInches = GetParam().inchCount;
    length.InchFraction = GetParam().fraction;
    const LengthBreakdown rounded = RoundToThirtySeconds(length);
    EXPECT_EQ(rounded.FractionText, GetParam().text);
    EXPECT_EQ(rounded.WholeInches, GetParam().inchCountAfter);
    EXPECT_EQ(rounded.WholeFeet, 5279 + GetParam().feetAdded);
}

INSTANTIATE_TEST_SUITE_P(Fractions, RoundToThirtySecondsTest,
                         ::testing::ValuesIn(kThirtySecondsCases), RowName());

}  // namespace
