#include "pages/arithmetic/weight.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/conversions/row_name.h"

namespace {

enum Direction : Globals::Choice { kToMetric, kToImperial };

struct Reading : NamedRow {
    std::string large, small;
    Globals::Choice direction;
    std::string result;
    std::string largeAfter, smallAfter;
};

class Weight : public ::testing::TestWithParam<Reading> {};

TEST_P(Weight, RewritesInputsAndWritesResult) {
    const Reading& row = GetParam();
    Globals state;
    state.MassChoice = row.direction;
    WeightBoxes boxes{row.large, row.small, "old result"};

    ConvertWeight(state, boxes);

    EXPECT_EQ(boxes.OutputValue6, row.result);
    EXPECT_EQ(boxes.LargeMass, row.largeAfter);
    EXPECT_EQ(boxes.SmallMass, row.smallAfter);
}

const std::vector<Reading> kPoundsToKilograms{
    {"OnePound", "1", "0", kToMetric, "453.6 grams", "1", "0"},
    {"TenPounds", "10", "0", kToMetric, "4 kilograms 535.9 grams", "10", "0"},
    {"OneKilogramIsSingular", "3", "4", kToMetric, "1 kilogram 474.2 grams", "3", "4"},
    {"BelowOneKilogram", "2", "3", kToMetric, "992.2 grams", "2", "3"},
    {"OneOunce", "0", "1", kToMetric, "28.3 grams", "0", "1"},
    {"MixedNumberAndEmptyBox", "2 1/2", "", kToMetric, "1 kilogram 134 grams", "2.5", "0"},
    {"HalfGramIsSingular", "0", "0.0176", kToMetric, "0.5 gram", "0", "0.0176"},
    {"NoRemainderKeepsTrailingSpace", "0", "35.274", kToMetric, "1 kilogram ", "0", "35.274"},
    {"RemainderNotCarried", "4", "6.5468", kToMetric, "1 kilogram 1000 grams", "4", "6.5468"},
    {"EmptyBoxesGiveNothing", "", "", kToMetric, "", "0", "0"},
    {"OuncesAboveAPound", "0", "32", kToMetric, "907.2 grams", "0", "32"},
};
INSTANTIATE_TEST_SUITE_P(PoundsToKilograms, Weight, ::testing::ValuesIn(kPoundsToKilograms),
                         RowName<Reading>);

const std::vector<Reading> kKilogramsToPounds{
    {"OneKilogram", "1", "0", kToImperial, "2 pounds 3.27 ounces ", "1", "0"},
    {"OnePoundIsSingular", "0", "500", kToImperial, "1 pound 1.64 ounces ", "0", "500"},
    {"OuncesOnly", "0", "100", kToImperial, "3.53 ounces ", "0", "100"},
    {"BelowOneOunceIsSingular", "0", "20", kToImperial, "0.71 ounce", "0", "20"},
    {"FiveKilograms", "5", "0", kToImperial, "11 pounds 0.37 ounce", "5", "0"},
    {"TwoKilograms", "2", "0", kToImperial, "4 pounds 6.55 ounces ", "2", "0"},
    {"NoRemainderKeepsTrailingSpace", "0", "453.6", kToImperial, "1 pound ", "0", "453.6"},
    {"RemainderNotCarried", "0", "907.18", kToImperial, "1 pound 16 ounces ", "0", "907.18"},
    {"AnyOtherChoiceIsThisDirection", "1", "0", 3, "2 pounds 3.27 ounces ", "1", "0"},
};
INSTANTIATE_TEST_SUITE_P(KilogramsToPounds, Weight, ::testing::ValuesIn(kKilogramsToPounds),
                         RowName<Reading>);

// A negative weight reads as its magnitude with a minus sign; one that
// rounds to nothing stays empty.
const std::vector<Reading> kNegativeWeights{
    {"MinusOnePound", "-1", "0", kToMetric, "-453.6 grams", "-1", "0"},
    {"MinusTenPounds", "-10", "0", kToMetric, "-4 kilograms 535.9 grams", "-10", "0"},
    {"MinusOneKilogram", "-1", "0", kToImperial, "-2 pounds 3.27 ounces ", "-1", "0"},
    {"OuncesCancelPounds", "1", "-16", kToMetric, "", "1", "-16"},
    {"RoundsToNothing", "0", "-0.0001", kToMetric, "", "0", "-0.0001"},
};
INSTANTIATE_TEST_SUITE_P(NegativeWeights, Weight, ::testing::ValuesIn(kNegativeWeights),
                         RowName<Reading>);

const std::vector<Reading> kOutOfRange{
    {"PoundsBeyondDoubleRange", "1e308", "0", kToMetric, "", "1E+308", "0"},
    {"KilogramsBeyondDoubleRange", "-1e308", "0", kToImperial, "", "-1E+308", "0"},
    {"SumBeyondDoubleRange", "1e307", "1.7e308", kToMetric, "", "1E+307", "1.7E+308"},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, Weight, ::testing::ValuesIn(kOutOfRange), RowName<Reading>);

struct Labels : NamedRow {
    Globals::Choice direction;
    std::string poundsKilograms, ouncesGrams, nearestMass;
};

class WeightLabelCaptions : public ::testing::TestWithParam<Labels> {};

TEST_P(WeightLabelCaptions, FollowTheDirection) {
    const Labels& row = GetParam();
    const WeightLabels labels = WeightLabelsFor(row.direction);
    EXPECT_EQ(labels.PoundsKilograms, row.poundsKilograms);
    EXPECT_EQ(labels.OuncesGrams, row.ouncesGrams);
    EXPECT_EQ(labels.NearestMass, row.nearestMass);
}

const std::vector<Labels> kLabels{
    {"PoundsToKilograms", kToMetric, "Pounds", "Ounces", "to nearest 0.1 gram"},
    {"KilogramsToPounds", kToImperial, "Kilograms", "Grams", "to nearest 0.01 ounce"},
    {"AnyOtherChoice", -1, "Kilograms", "Grams", "to nearest 0.01 ounce"},
};
INSTANTIATE_TEST_SUITE_P(Directions, WeightLabelCaptions, ::testing::ValuesIn(kLabels),
                         RowName<Labels>);

TEST(WeightDirection, TypedNumbersAreReadInTheNewUnits) {
    Globals state;
    state.MassChoice = kToMetric;
    WeightBoxes boxes{"1", "0", ""};
    ConvertWeight(state, boxes);
    ASSERT_EQ(boxes.OutputValue6, "453.6 grams");

    state.MassChoice = kToImperial;
    ConvertWeight(state, boxes);
    EXPECT_EQ(boxes.OutputValue6, "2 pounds 3.27 ounces ");
}

}  // namespace
