/*
 * Checks the weight page's direction option, "Mass". A click on a direction relabels the large,
 * small and note captions, empties the result and keeps both typed numbers. A following Convert
 * reads those numbers in the new units and shows that direction's one-unit case. Leaving the page
 * and coming back restores the pound captions and kToMetric.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/cases/weight_cases.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = kWeight;

// The values double as the option indexes of "Mass", so kToMetric is 0 and kToImperial is 1, and 1
// - direction always names the other direction.
enum Direction { kToMetric, kToImperial };

using namespace weight_cases;

// One row per direction, named by NamedRow for the test name, with the three captions the page
// must show after a click on that direction.
struct Labels : NamedRow {
    Direction direction;
    const char* large;
    const char* small;
    const char* note;
    const PageCase* oneUnit;  // 1 large unit and no small ones, in this direction
};

const std::vector<Labels> kLabels{
    {"PoundsAndOunces", kToMetric, "Pounds", "Ounces", "to nearest 0.1 gram",
     &CaseNamed(PoundsToKilograms(), "OnePound")},
    {"KilogramsAndGrams", kToImperial, "Kilograms", "Grams", "to nearest 0.01 ounce",
     &CaseNamed(KilogramsToPounds(), "OneKilogram")},
};

class WeightDirection : public PageRowTest<Labels> {
  protected:
    void ExpectLabels(const Labels& labels) {
        EXPECT_EQ(Caption("PoundsKilograms"), labels.large);
        EXPECT_EQ(Caption("OuncesGrams"), labels.small);
        EXPECT_EQ(Caption("NearestMass"), labels.note);
    }
};

// A direction click relabels the boxes and empties the result; the typed
// numbers stay and Convert, which reads them in the new units, keeps the labels.
TEST_P(WeightDirection, ClickRelabelsEmptiesTheResultAndKeepsTheNumbers) {
    const Labels& labels = GetParam();
    Open(kPage);
    // Start from the opposite direction so the later click is a real change: for kToImperial (1),
    // 1 - 1 = 0 selects kToMetric first.
    ClickOption("Mass", 1 - labels.direction);
    Type("LargeMass", "1");
    Type("SmallMass", "0");
    ClickButton("BtnConvert6");
    // A result must be on screen before the click, or the empty check after it would prove
    // nothing.
    ASSERT_NE(Text("OutputValue6"), "");
    ClickOption("Mass", labels.direction);
    EXPECT_EQ(state.MassChoice, labels.direction);
    EXPECT_EQ(Text("OutputValue6"), "");
    EXPECT_EQ(Text("LargeMass"), "1");
    EXPECT_EQ(Text("SmallMass"), "0");
    ExpectLabels(labels);
    ClickButton("BtnConvert6");
    // With 1 large unit and 0 small ones typed, the result must be the row's one-unit case.
    ExpectShown(*labels.oneUnit);
    ExpectLabels(labels);
}

INSTANTIATE_TEST_SUITE_P(Form1, WeightDirection, ::testing::ValuesIn(kLabels), RowName());

using WeightPageEntry = PageTest;

TEST_F(WeightPageEntry, BringsThePoundLabelsBack) {
    Open(kPage);
    ClickOption("Mass", kToImperial);
    ASSERT_EQ(Caption("PoundsKilograms"), "Kilograms");
    // Going to the next tab and back runs page entry again, and that is what must bring back the
    // pound captions and kToMetric.
    ClickTab(kPage + 1);
    ClickTab(kPage);
    EXPECT_EQ(Caption("PoundsKilograms"), "Pounds");
    EXPECT_EQ(Caption("OuncesGrams"), "Ounces");
    EXPECT_EQ(Caption("NearestMass"), "to nearest 0.1 gram");
    EXPECT_EQ(state.MassChoice, kToMetric);
}

}  // namespace
