/*
 * Checks the weight page's labels for each mass direction. It also checks that converting again
 * after switching direction reads the input texts in the new units. Expected outputs in the second
 * test come from named cases of the page tables through CaseNamed and ShownIn.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/weight.h"
#include "tests/cases/weight_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace weight_cases;

// One row: the mass direction choice and the three label captions it must give.
struct Labels : NamedRow {
    Choice direction;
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

// Only choice 0 gives the pound labels here; the -1 row expects the kilogram labels, the same as
// choice 1.
const std::vector<Labels> kLabels{
    {"PoundsToKilograms", 0, "Pounds", "Ounces", "to nearest 0.1 gram"},
    {"KilogramsToPounds", 1, "Kilograms", "Grams", "to nearest 0.01 ounce"},
    {"AnyOtherChoice", -1, "Kilograms", "Grams", "to nearest 0.01 ounce"},
};
INSTANTIATE_TEST_SUITE_P(Directions, WeightLabelCaptions, ::testing::ValuesIn(kLabels), RowName());

// The texts after one conversion, converted again the other way, read as
// typed in the new units: 1 pound and no ounces become 1 kilogram.
TEST(WeightDirection, TypedNumbersAreReadInTheNewUnits) {
    const PageCase& onePound = CaseNamed(PoundsToKilograms(), "OnePound");
    const PageCase& oneKilogram = CaseNamed(KilogramsToPounds(), "OneKilogram");
    Globals choices;
    choices.MassChoice = 0;
    // The texts are 1 pound, 0 ounces and an empty output box.
    const WeightTexts pounds = ConvertWeight(choices, {"1", "0", ""});
    ASSERT_EQ(pounds.OutputValue6, ShownIn(onePound, "OutputValue6"));
    choices.MassChoice = 1;
    // Feeding the pound conversion's texts back means the 1 and the 0 are now read as kilograms
    // and grams.
    EXPECT_EQ(ConvertWeight(choices, pounds).OutputValue6, ShownIn(oneKilogram, "OutputValue6"));
}

}  // namespace
