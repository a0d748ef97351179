/*
 * Tests how a length in inches is broken down into miles, feet and inches with a fraction and,
 * starting again from the whole length, into metres, centimetres and millimetres. It also tests
 * how RegroupForOutput folds larger units into smaller ones for a grouping, and how singular or
 * plural unit words are chosen. BrokenDown chains BreakDownLength and RoundToThirtySeconds, so its
 * rows check rounded results, while the steps tests check BreakDownLength alone.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/length_breakdown.h"
#include "engine/unit_words.h"
#include "tests/support/row_name.h"

namespace {

// What the scale pages do with a length before they regroup it: the
// breakdown and the 1/32-inch rounding.
LengthBreakdown BrokenDown(double totalInches) {
    return RoundToThirtySeconds(BreakDownLength(totalInches));
}

// One row: the total inches and the expected imperial and metric parts after rounding.
struct BreakdownCase : NamedRow {
    double totalInches;
    double miles, feet, inches;
    std::string_view fraction;
    double meters, centimeters, millimeters;
};

// 396 inches is 33 feet, and 396/39.37008 is about 10.058 m, giving 10 m 5 cm 8 mm. 40 feet at HO
// are 480/87.1, about 5.511 inches; the .511 is 16.35 thirty-seconds, shown as 1/2. That length is
// also 0.13998 m, so 13 cm and 9.98 mm, shown as 10. The two tie rows come to 0.5 mm and 212.5 mm,
// which round to the even 0 and 2.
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
    const LengthBreakdown length = BrokenDown(row.totalInches);
    EXPECT_EQ(length.WholeMiles, row.miles);
    EXPECT_EQ(length.WholeFeet, row.feet);
    EXPECT_EQ(length.WholeInches, row.inches);
    EXPECT_EQ(length.FractionText, row.fraction);
    EXPECT_EQ(length.WholeMeters, row.meters);
    EXPECT_EQ(length.WholeCentimeters, row.centimeters);
    EXPECT_EQ(length.Millimeters, row.millimeters);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BreakDownLengthTest, ::testing::ValuesIn(kBreakdownCases),
                         RowName());

TEST(BreakDownLengthStepsTest, ThirteenInchesLandJustBelowTheNextInch) {
    // The floating-point split of 13 inches leaves 0 whole inches and a fraction a hair below 1,
    // which RoundToThirtySeconds then carries to 1 foot 1 inch.
    const LengthBreakdown length = BreakDownLength(13);
    EXPECT_EQ(length.WholeFeet, 1);
    EXPECT_EQ(length.WholeInches, 0);
    EXPECT_EQ(length.InchFraction, 0.9999999999999991);
}

TEST(BreakDownLengthStepsTest, OneMileAtOneToOneSixtyHasNoFraction) {
    // 396 inches is exactly 33 feet, so no fraction is left over.
    EXPECT_EQ(BreakDownLength(396).InchFraction, 0);
}

// One metre is 39.37008 inches, so 100 feet are 30.479999... metres: the
// centimetres stay at 47 and the rest rounds to ten uncarried millimetres.
TEST(BreakDownLengthStepsTest, HundredFeetStayJustBelowThirtyMetersFortyEightCentimeters) {
    const LengthBreakdown length = BreakDownLength(1200);
    EXPECT_EQ(length.WholeMeters, 30);
    EXPECT_EQ(length.WholeCentimeters, 47);
    EXPECT_EQ(length.Millimeters, 10);
}

// Whole miles come from the length itself, and the metric split starts again
// from the whole length.
TEST(BreakDownLengthStepsTest, MilesAndMetersBothCountTheWholeLength) {
    // 3 miles plus 1200 inches is 191280 inches, and 191280/39.37008 is about 4858.5, so the
    // metres count the whole length, miles included.
    const LengthBreakdown length = BreakDownLength(3 * 63360 + 1200);
    EXPECT_EQ(length.WholeMiles, 3);
    EXPECT_EQ(length.WholeFeet, 100);
    EXPECT_EQ(length.WholeMeters, 4858);
}

// One row: the grouping choice, the six parts before, and the six parts expected after regrouping.
struct RegroupCase : NamedRow {
    Choice grouping;
    double miles, feet, inches, meters, centimeters, millimeters;
    double milesAfter, feetAfter, inchesAfter, metersAfter, centimetersAfter, millimetersAfter;
};

// Grouping 1 folds 2 miles into 10560 feet, giving 10570 feet. Grouping 2 folds 1 mile 2 feet 3
// inches into 63360 + 24 + 3 = 63387 inches. Grouping 4 turns 4876 m 79 cm into 487679 cm, and
// grouping 5 turns 30 m 47 cm 10 mm into 30480 mm. Imperial groupings leave the metric parts alone
// and metric groupings the imperial ones; choices 0, 3, 6 and -1 change nothing.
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
    LengthBreakdown length;
    length.WholeMiles = row.miles;
    length.WholeFeet = row.feet;
    length.WholeInches = row.inches;
    length.InchFraction = 0.25;
    length.FractionText = "1/4";
    length.WholeMeters = row.meters;
    length.WholeCentimeters = row.centimeters;
    length.Millimeters = row.millimeters;
    const LengthBreakdown regrouped = RegroupForOutput(length, row.grouping);
    EXPECT_EQ(regrouped.WholeMiles, row.milesAfter);
    EXPECT_EQ(regrouped.WholeFeet, row.feetAfter);
    EXPECT_EQ(regrouped.WholeInches, row.inchesAfter);
    EXPECT_EQ(regrouped.WholeMeters, row.metersAfter);
    EXPECT_EQ(regrouped.WholeCentimeters, row.centimetersAfter);
    EXPECT_EQ(regrouped.Millimeters, row.millimetersAfter);
    EXPECT_EQ(regrouped.InchFraction, 0.25) << "the fraction is not regrouped";
    EXPECT_EQ(regrouped.FractionText, "1/4");
}

INSTANTIATE_TEST_SUITE_P(Groupings, RegroupForOutputTest, ::testing::ValuesIn(kRegroupCases),
                         RowName());

// Ten millimetres are not carried into the centimetres, and regrouping into
// millimetres counts them as they are.
struct MillimeterChainCase : NamedRow {
    double totalInches;
    double millimeters;
};

// 40 feet at HO break down to 13 cm 10 mm, which regroup to 130 + 10 = 140 mm. 100 feet give 30 m
// 47 cm 10 mm, which is 30470 + 10 = 30480 mm.
const MillimeterChainCase kMillimeterChainCases[] = {
    {"FortyFeetAtHO", 40 * 12 / 87.1, 140},
    {"HundredFeet", 1200, 30480},
};

class RegroupIntoMillimetersTest : public ::testing::TestWithParam<MillimeterChainCase> {};

TEST_P(RegroupIntoMillimetersTest, KeepsTheUncarriedTenMillimeters) {
    // Grouping 5 is millimetres only, so metres and centimetres end at zero.
    const LengthBreakdown length = RegroupForOutput(BrokenDown(GetParam().totalInches), 5);
    EXPECT_EQ(length.Millimeters, GetParam().millimeters);
    EXPECT_EQ(length.WholeMeters, 0);
    EXPECT_EQ(length.WholeCentimeters, 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RegroupIntoMillimetersTest,
                         ::testing::ValuesIn(kMillimeterChainCases), RowName());

// One row: the imperial parts and the three words expected, each with its surrounding spaces.
struct ImperialWordsCase : NamedRow {
    double miles, feet, inches;
    std::string_view fraction;
    std::string_view mileWord, footWord, inchWord;
};

// Only counts of 2 or more are plural, so 0 and 1 take the singular. The inch word is empty when
// there are no inches and no fraction text, and a fraction does not make one inch plural.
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
    LengthBreakdown length;
    length.WholeMiles = row.miles;
    length.WholeFeet = row.feet;
    length.WholeInches = row.inches;
    length.FractionText = row.fraction;
    const ImperialWords words = ChooseImperialWords(length);
    EXPECT_EQ(words.MileWord, row.mileWord);
    EXPECT_EQ(words.FootWord, row.footWord);
    EXPECT_EQ(words.InchWord, row.inchWord);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChooseImperialWordsTest, ::testing::ValuesIn(kImperialWordsCases),
                         RowName());

struct MetricWordsCase : NamedRow {
    double meters, centimeters, millimeters;
    std::string_view meterWord, centimeterWord, millimeterWord;
};

// As with the imperial words, 0 and 1 take the singular and 2 or more the plural, so 13 cm and 10
// mm are both plural; no metric word is empty in these rows.
const MetricWordsCase kMetricWordsCases[] = {
    {"AllSingularAtOne", 1, 1, 1, " meter ", " centimeter ", " millimeter"},
    {"AllSingularAtZero", 0, 0, 0, " meter ", " centimeter ", " millimeter"},
    {"TenMillimetersArePlural", 0, 13, 10, " meter ", " centimeters ", " millimeters"},
    {"AllPluralAtTwo", 2, 2, 2, " meters ", " centimeters ", " millimeters"},
};

class ChooseMetricWordsTest : public ::testing::TestWithParam<MetricWordsCase> {};

TEST_P(ChooseMetricWordsTest, PluralFromTwo) {
    const MetricWordsCase& row = GetParam();
    LengthBreakdown length;
    length.WholeMeters = row.meters;
    length.WholeCentimeters = row.centimeters;
    length.Millimeters = row.millimeters;
    const MetricWords words = ChooseMetricWords(length);
    EXPECT_EQ(words.MeterWord, row.meterWord);
    EXPECT_EQ(words.CentimeterWord, row.centimeterWord);
    EXPECT_EQ(words.MillimeterWord, row.millimeterWord);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChooseMetricWordsTest, ::testing::ValuesIn(kMetricWordsCases),
                         RowName());

}  // namespace
