#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/conversion_state.h"
#include "tests/engine/row_name.h"

namespace {

// What the scale pages do with a length: whole miles first, the breakdown,
// the 1/32-inch rounding, and the rounded inches as the whole inches.
Globals BrokenDown(double totalInches) {
    Globals state;
    state.TotalInches = totalInches;
    state.WholeMiles = std::floor(totalInches / 63360);
    state.BreakDownLength();
    state.RoundToThirtySeconds();
    state.WholeInches = state.InchCount;
    return state;
}

struct BreakdownCase {
    std::string_view name;
    double totalInches;
    double miles, feet, inches;
    std::string_view fraction;
    double meters, centimeters, millimeters;
};

const BreakdownCase kBreakdownCases[] = {
    {"OneMileAtOneToOneSixty", 396, 0, 33, 0, "", 10, 5, 8},
    {"ThirteenInchesCarryUpToOneFootOneInch", 13, 0, 1, 1, "", 0, 33, 0},
    {"FortyFeetAtHOGivesTenMillimeters", 40 * 12 / 87.1, 0, 0, 5, "1/2", 0, 13, 10},
    {"HundredFeetIsJustBelowThirtyPointFourEightMeters", 1200, 0, 100, 0, "", 30, 47, 10},
    {"OneMileTwoFeetThreeAndAHalfInches", 63360 + 2 * 12 + 3.5, 1, 2, 3, "1/2", 1610, 4, 2},
    {"OneMeter", 39.37008, 0, 3, 3, "3/8", 1, 0, 0},
    {"Nothing", 0, 0, 0, 0, "", 0, 0, 0},
    // Lengths whose millimetres come out as an exact half.
    {"HalfMillimeterTieGoesToEvenZero", 0.01968504, 0, 0, 0, "1/32", 0, 0, 0},
    {"TwoAndAHalfMillimeterTieGoesToEvenTwo", 8.366142, 0, 0, 8, "3/8", 0, 21, 2},
};

class BreakDownLengthTest : public ::testing::TestWithParam<BreakdownCase> {};

TEST_P(BreakDownLengthTest, SplitsBothWays) {
    const BreakdownCase& row = GetParam();
    const Globals state = BrokenDown(row.totalInches);
    EXPECT_EQ(state.WholeMiles, row.miles);
    EXPECT_EQ(state.WholeFeet, row.feet);
    EXPECT_EQ(state.WholeInches, row.inches);
    EXPECT_EQ(state.FractionText, row.fraction);
    EXPECT_EQ(state.WholeMeters, row.meters);
    EXPECT_EQ(state.WholeCentimeters, row.centimeters);
    EXPECT_EQ(state.Millimeters, row.millimeters);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BreakDownLengthTest, ::testing::ValuesIn(kBreakdownCases),
                         RowName());

TEST(BreakDownLengthStepsTest, ThirteenInchesLandJustBelowTheNextInch) {
    Globals state;
    state.TotalInches = 13;
    state.BreakDownLength();
    EXPECT_EQ(state.WholeFeet, 1);
    EXPECT_EQ(state.WholeInches, 0);
    EXPECT_EQ(state.InchFraction, 0.9999999999999991);
    EXPECT_EQ(state.InchCount, 0);
}

TEST(BreakDownLengthStepsTest, OneMileAtOneToOneSixtyHasNoFraction) {
    Globals state;
    state.TotalInches = 396;
    state.BreakDownLength();
    EXPECT_EQ(state.InchFraction, 0);
}

TEST(BreakDownLengthStepsTest, MetricSplitIgnoresWholeMiles) {
    Globals state;
    state.TotalInches = 1200;
    state.WholeMiles = 3;
    state.BreakDownLength();
    EXPECT_EQ(state.WholeMeters, 30);
    EXPECT_EQ(state.WholeCentimeters, 47);
    EXPECT_LT(state.MeterFraction, 0.48);
}

struct RegroupCase {
    std::string_view name;
    Globals::Choice grouping;
    double miles, feet, inches, meters, centimeters, millimeters;
    double milesAfter, feetAfter, inchesAfter, metersAfter, centimetersAfter, millimetersAfter;
};

const RegroupCase kRegroupCases[] = {
    {"MilesFeetInchesUnchanged", 0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
    {"FeetInches", 1, 2, 10, 3, 4, 5, 6, 0, 10570, 3, 4, 5, 6},
    {"InchesOnly", 2, 1, 2, 3, 4, 5, 6, 0, 0, 63387, 4, 5, 6},
    {"MetersCentimetersMillimetersUnchanged", 3, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
    {"CentimetersMillimeters", 4, 1, 2, 3, 4876, 79, 6, 1, 2, 3, 0, 487679, 6},
    {"MillimetersOnly", 5, 1, 2, 3, 30, 47, 10, 1, 2, 3, 0, 0, 30480},
    {"UnknownGroupingUnchanged", 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
    {"NegativeGroupingUnchanged", -1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
};

class RegroupForOutputTest : public ::testing::TestWithParam<RegroupCase> {};

TEST_P(RegroupForOutputTest, FoldsLargerUnitsIntoSmallerOnes) {
    const RegroupCase& row = GetParam();
    Globals state;
    state.OutUnitsChoice = row.grouping;
    state.WholeMiles = row.miles;
    state.WholeFeet = row.feet;
    state.WholeInches = row.inches;
    state.WholeMeters = row.meters;
    state.WholeCentimeters = row.centimeters;
    state.Millimeters = row.millimeters;
    state.InchCount = 9;
    state.RegroupForOutput();
    EXPECT_EQ(state.WholeMiles, row.milesAfter);
    EXPECT_EQ(state.WholeFeet, row.feetAfter);
    EXPECT_EQ(state.WholeInches, row.inchesAfter);
    EXPECT_EQ(state.WholeMeters, row.metersAfter);
    EXPECT_EQ(state.WholeCentimeters, row.centimetersAfter);
    EXPECT_EQ(state.Millimeters, row.millimetersAfter);
    EXPECT_EQ(state.InchCount, 9);
}

INSTANTIATE_TEST_SUITE_P(Groupings, RegroupForOutputTest, ::testing::ValuesIn(kRegroupCases),
                         RowName());

// Ten millimetres are not carried into the centimetres, and regrouping into
// millimetres counts them as they are.
struct MillimeterChainCase {
    std::string_view name;
    double totalInches;
    double millimeters;
};

const MillimeterChainCase kMillimeterChainCases[] = {
    {"FortyFeetAtHO", 40 * 12 / 87.1, 140},
    {"HundredFeet", 1200, 30480},
};

class RegroupIntoMillimetersTest : public ::testing::TestWithParam<MillimeterChainCase> {};

TEST_P(RegroupIntoMillimetersTest, KeepsTheUncarriedTenMillimeters) {
    Globals state = BrokenDown(GetParam().totalInches);
    state.OutUnitsChoice = 5;
    state.RegroupForOutput();
    EXPECT_EQ(state.Millimeters, GetParam().millimeters);
    EXPECT_EQ(state.WholeMeters, 0);
    EXPECT_EQ(state.WholeCentimeters, 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RegroupIntoMillimetersTest,
                         ::testing::ValuesIn(kMillimeterChainCases), RowName());

struct ImperialWordsCase {
    std::string_view name;
    double miles, feet, inches;
    std::string_view fraction;
    std::string_view mileWord, footWord, inchWord;
};

const ImperialWordsCase kImperialWordsCases[] = {
    {"AllSingularAtOne", 1, 1, 1, "", " mile ", " foot ", " inch"},
    {"AllPluralAtTwo", 2, 2, 2, "", " miles ", " feet ", " inches"},
    {"ZeroTakesSingular", 0, 0, 0, "1/2", " mile ", " foot ", " inch"},
    {"NoInchesNoFractionHasNoInchWord", 0, 3, 0, "", " mile ", " feet ", ""},
    {"OneInchWithFractionStaysSingular", 0, 0, 1, "1/2", " mile ", " foot ", " inch"},
    {"ManyInchesWithFraction", 0, 0, 11, "3/8", " mile ", " foot ", " inches"},
};

class ChooseImperialWordsTest : public ::testing::TestWithParam<ImperialWordsCase> {};

TEST_P(ChooseImperialWordsTest, PluralFromTwo) {
    const ImperialWordsCase& row = GetParam();
    Globals state;
    state.WholeMiles = row.miles;
    state.WholeFeet = row.feet;
    state.WholeInches = row.inches;
    state.FractionText = row.fraction;
    state.ChooseImperialWords();
    EXPECT_EQ(state.MileWord, row.mileWord);
    EXPECT_EQ(state.FootWord, row.footWord);
    EXPECT_EQ(state.InchWord, row.inchWord);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChooseImperialWordsTest, ::testing::ValuesIn(kImperialWordsCases),
                         RowName());

struct MetricWordsCase {
    std::string_view name;
    double meters, centimeters, millimeters;
    std::string_view meterWord, centimeterWord, millimeterWord;
};

const MetricWordsCase kMetricWordsCases[] = {
    {"AllSingularAtOne", 1, 1, 1, " meter ", " centimeter ", " millimeter"},
    {"AllSingularAtZero", 0, 0, 0, " meter ", " centimeter ", " millimeter"},
    {"TenMillimetersArePlural", 0, 13, 10, " meter ", " centimeters ", " millimeters"},
    {"AllPluralAtTwo", 2, 2, 2, " meters ", " centimeters ", " millimeters"},
};

class ChooseMetricWordsTest : public ::testing::TestWithParam<MetricWordsCase> {};

TEST_P(ChooseMetricWordsTest, PluralFromTwo) {
    const MetricWordsCase& row = GetParam();
    Globals state;
    state.WholeMeters = row.meters;
    state.WholeCentimeters = row.centimeters;
    state.Millimeters = row.millimeters;
    state.ChooseMetricWords();
    EXPECT_EQ(state.MeterWord, row.meterWord);
    EXPECT_EQ(state.CentimeterWord, row.centimeterWord);
    EXPECT_EQ(state.MillimeterWord, row.millimeterWord);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChooseMetricWordsTest, ::testing::ValuesIn(kMetricWordsCases),
                         RowName());

}  // namespace
