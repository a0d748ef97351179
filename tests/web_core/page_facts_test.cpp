/*
 * Checks the catalogue the browser page is built from. For each option group it checks the legend,
 * the control that legend comes from, and the option selected on entry. For each box it checks the
 * label and that label's control. It also checks the scale families, the custom ratio box, the
 * labels tied to nothing, and the page addresses. Page looks a page up in CatalogueCall's answer
 * by index; Group finds a page's group by its array name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "tests/support/row_name.h"
#include "web/core/captions.h"
#include "web/core/core_api.h"

// The converter pages as the browser shows them: every box named by its
// label, every group by its legend, as the window shows them, and the
// addresses they answer to.
namespace {

// at() throws for an index past the last page, so a wrong row fails the test instead of reading
// past the list.
const PageFacts& Page(int index) {
    return CatalogueCall().pages.at(static_cast<std::size_t>(index));
}

// Returns the first group with the matching array name. Precondition: the page has that group,
// since the result of find_if is dereferenced without checking for end.
const GroupFacts& Group(int page, std::string_view array) {
    const auto& groups = Page(page).groups;
    return *std::find_if(groups.begin(), groups.end(),
                         [array](const GroupFacts& group) { return group.array == array; });
}

struct GroupCase : NamedRow {
    int page;
    std::string_view array;
    std::string legend;
    std::string legendControl;
    // Index of the option shown selected when the page opens.
    int selected;
};

// Each row also names the legend's control. It is a Frame where the frame's caption names the
// group, and a Label where a label above the group does, as with ConvertTo under Label2 and
// RoundSelect under Label4.
const GroupCase kGroups[] = {
    {"MetricUnitInItsFrame", 0, "ConvertFrom", "From:", "Frame1", 1},
    {"FeetOrInchesInABorderlessFrame", 0, "FeetInches", "To:", "Frame2", 1},
    {"PrecisionUnderItsLabel", 0, "ConvertTo", "to nearest", "Label2", 2},
    {"MetricUnitOfTheSecondPage", 1, "ConvertTo2", "To:", "Frame7", 1},
    {"DecimalsUnderItsLabel", 1, "RoundSelect", "to nearest", "Label4", 1},
    {"UnitColumn", 2, "InUnits", "From:", "Frame33", 1},
    {"ScaleGridAroundItsFamilies", 2, "ToScale", "To this scale:", "Frame13", 7},
    {"GroupingColumn", 3, "OutUnits", "To:", "Frame37", 1},
    {"Temperature", 4, "FromCorF", "From", "Frame20", 0},
    {"Weight", 5, "Mass", "From:", "Frame34", 0},
    {"SecondScaleGrid", 6, "ConvertToScale", "To this scale:", "Frame47", 7},
};

class Groups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(Groups, AreNamedAsTheWindowShowsThem) {
    const GroupFacts& group = Group(GetParam().page, GetParam().array);
    EXPECT_EQ(group.legend, GetParam().legend);
    EXPECT_EQ(group.legendControl, GetParam().legendControl);
    EXPECT_EQ(group.selected, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Pages, Groups, ::testing::ValuesIn(kGroups), RowName());

struct BoxCase : NamedRow {
    int page;
    std::string_view box;
    std::string label;
    std::string labelControl;
};

// LargeMass takes its label from PoundsKilograms, a label named for both units, which shows
// "Pounds" with page 5's entry choice.
const BoxCase kBoxes[] = {
    {"PromptAbove", 0, "InputValue", "Convert this number", "Label3"},
    {"FeetBelow", 1, "InputFeet", "Feet", "Label13"},
    {"InchesBelow", 1, "InputInches", "Inches", "Label8"},
    {"FractionListBelow", 1, "InputFraction", "Fractional Inches", "Label9"},
    {"UnitLabelThatFollowsTheChoice", 5, "LargeMass", "Pounds", "PoundsKilograms"},
    {"ModelLength", 6, "Input6", "Convert this number", "Label14"},
};

class Boxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Boxes, AreNamedByTheirLabel) {
    const auto& boxes = Page(GetParam().page).boxes;
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const BoxFacts& facts) {
        return facts.control == GetParam().box;
    });
    ASSERT_NE(box, boxes.end());
    EXPECT_EQ(box->label, GetParam().label);
    EXPECT_EQ(box->labelControl, GetParam().labelControl);
}

INSTANTIATE_TEST_SUITE_P(Pages, Boxes, ::testing::ValuesIn(kBoxes), RowName());

// Options of FromScale carry a family: option 2 "HO", 8 "Large", 11 "Custom". The group has the
// custom ratio box CustomScale2, labelled "1:". ScaleUnits on the same page has neither a family
// nor a custom box.
TEST(ScaleOptionsTest, CarryTheirFamilyAndTheCustomRatioItsBox) {
    const GroupFacts& scales = Group(3, "FromScale");
    EXPECT_EQ(scales.options.at(2).family, "HO");
    EXPECT_EQ(scales.options.at(8).family, "Large");
    EXPECT_EQ(scales.options.at(11).family, "Custom");
    ASSERT_TRUE(scales.customBox.has_value());
    EXPECT_EQ(scales.customBox->control, "CustomScale2");
    EXPECT_EQ(scales.customBox->label, "1:");
    EXPECT_EQ(Group(3, "ScaleUnits").options.at(2).family, "");
    EXPECT_FALSE(Group(3, "ScaleUnits").customBox.has_value());
}

// Page 5's notes are given as "control: text", and exactly these two are expected.
TEST(NotesTest, AreTheLabelsThatNameNothing) {
    std::vector<std::string> notes;
    for (const NoteFacts& note : Page(5).notes) {
        notes.push_back(note.control + ": " + note.text);
    }
    EXPECT_EQ(notes,
              (std::vector<std::string>{"Label12: Convert", "NearestMass: to nearest 0.1 gram"}));
}

// The address a page had when addresses were made from captions still names it.
TEST(AddressesTest, AreStableNamesWithTheFormerOnesBeside) {
    // Page 2 answers to "to-scale" and to one former address. Page 0 also keeps one former
    // address.
    EXPECT_EQ(Page(2).name, "to-scale");
    EXPECT_EQ(Page(2).formerAddresses, std::vector<std::string>{"1-1-to-model-rr-scale"});
    EXPECT_EQ(Page(0).formerAddresses, std::vector<std::string>{"metric-to-feet-and-inches"});
}

// A single & marks the next letter as an access key and is dropped, while "&&" stands for one &.
// Blanks around the caption go, blanks inside stay, and a caption of only blanks gives "".
TEST(ShownCaptionTest, LeavesOutAccessKeyMarksAndBlanksAround) {
    EXPECT_EQ(ShownCaption("E&xit"), "Exit");
    EXPECT_EQ(ShownCaption("Salt && Pepper"), "Salt & Pepper");
    EXPECT_EQ(ShownCaption(" From: "), "From:");
    EXPECT_EQ(ShownCaption("6 feet  inch"), "6 feet  inch");
    EXPECT_EQ(ShownCaption("   "), "");
}

}  // namespace
