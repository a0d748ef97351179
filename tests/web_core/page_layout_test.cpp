/*
 * Checks PageLayout, which reads a page's control specs to find what the window shows. That covers
 * a group's legend, the option selected on entry, the label beside a box, each scale option's
 * family, and a scale group's custom ratio box. The rows repeat those page_facts_test checks
 * through the catalogue; here they are asked of the layout directly, with ShownCaption applied to
 * the captions it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/row_name.h"
#include "web/core/page_layout.h"

namespace {

// What names a group of options in the window: the label above them, else
// the caption of their frame; and what it shows selected on entry.
struct Group : NamedRow {
    // Page index as PageLayout's constructor takes it.
    std::size_t page;
    std::string_view array;
    std::string legend;
    // Option index expected from selectedOnEntry.
    Choice selected;
};

const Group kGroups[] = {
    {"MetricUnitInItsFrame", 0, "ConvertFrom", "From:", 1},
    {"FeetOrInchesInABorderlessFrame", 0, "FeetInches", "To:", 1},
    {"PrecisionUnderItsLabel", 0, "ConvertTo", "to nearest", 2},
    {"MetricUnitOfTheSecondPage", 1, "ConvertTo2", "To:", 1},
    {"DecimalsUnderItsLabel", 1, "RoundSelect", "to nearest", 1},
    {"UnitColumn", 2, "InUnits", "From:", 1},
    {"ScaleGridAroundItsFamilies", 2, "ToScale", "To this scale:", 7},
    {"GroupingColumn", 3, "OutUnits", "To:", 1},
    {"Temperature", 4, "FromCorF", "From", 0},
    {"Weight", 5, "Mass", "From:", 0},
    {"SecondScaleGrid", 6, "ConvertToScale", "To this scale:", 7},
};

class Groups : public ::testing::TestWithParam<Group> {};

TEST_P(Groups, AreNamedAsTheWindowShowsThem) {
    const PageLayout page(GetParam().page);
    // legendOf gives the caption as stored, so it goes through ShownCaption before it is compared
    // with the shown text.
    EXPECT_EQ(ShownCaption(page.legendOf(GetParam().array)), GetParam().legend);
    EXPECT_EQ(page.selectedOnEntry(GetParam().array), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Pages, Groups, ::testing::ValuesIn(kGroups), RowName());

// The label beside a box, above or below it.
struct Box : NamedRow {
    std::size_t page;
    std::string_view box;
    std::string label;
};

// In the NearerOfTwoLabels row, LargeMass has two labels near it, and the expected one is
// "Pounds".
const Box kBoxes[] = {
    {"PromptAbove", 0, "InputValue", "Convert this number"},
    {"FeetBelow", 1, "InputFeet", "Feet"},
    {"InchesBelow", 1, "InputInches", "Inches"},
    {"FractionListBelow", 1, "InputFraction", "Fractional Inches"},
    {"NearerOfTwoLabels", 5, "LargeMass", "Pounds"},
    {"ModelLength", 6, "Input6", "Convert this number"},
};

class Boxes : public ::testing::TestWithParam<Box> {};

TEST_P(Boxes, AreNamedByTheLabelBesideThem) {
    const PageLayout page(GetParam().page);
    // Both lookups are checked for nullptr before use, so a missing box or a box with no label
    // fails the row instead of crashing it.
    const forms::ControlSpec* box = page.control(GetParam().box);
    ASSERT_NE(box, nullptr);
    const forms::ControlSpec* label = page.labelOf(*box);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(ShownCaption(label->caption), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Pages, Boxes, ::testing::ValuesIn(kBoxes), RowName());

TEST(ScaleOptionsTest, CarryTheirFamilyAndTheCustomRatioItsBox) {
    const PageLayout page(3);
    // The two-argument control picks one option of an array by its index. familyOf gives "" for an
    // option outside a scale grid, and customBoxOf gives "" for a group with no custom ratio box.
    EXPECT_EQ(page.familyOf(*page.control("FromScale", 2)), "HO");
    EXPECT_EQ(page.familyOf(*page.control("FromScale", 8)), "Large");
    EXPECT_EQ(page.familyOf(*page.control("ScaleUnits", 2)), "");
    EXPECT_EQ(page.customBoxOf("FromScale"), "CustomScale2");
    EXPECT_EQ(page.customBoxOf("ScaleUnits"), "");
}

// The same caption checks as in page_facts_test, here with ShownCaption reached through
// page_layout.h.
TEST(ShownCaptionTest, LeavesOutAccessKeyMarksAndBlanksAround) {
    EXPECT_EQ(ShownCaption("E&xit"), "Exit");
    EXPECT_EQ(ShownCaption("Salt && Pepper"), "Salt & Pepper");
    EXPECT_EQ(ShownCaption(" From: "), "From:");
    EXPECT_EQ(ShownCaption("6 feet  inch"), "6 feet  inch");
    EXPECT_EQ(ShownCaption("   "), "");
}

}  // namespace
