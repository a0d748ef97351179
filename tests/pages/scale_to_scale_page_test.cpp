#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = 6;

struct Reading : NamedRow {
    std::string typed;
    InputUnit unit;
    ScaleChoice from, to;
    std::string customFrom, customTo;
    std::string result;
    std::string inputAfter, customFromAfter, customToAfter;
};

using ScaleToScalePage = PageRowTest<Reading>;

TEST_P(ScaleToScalePage, ConvertShowsTheLengthAtTheOtherScale) {
    const Reading& row = GetParam();
    Open(kPage);
    ClickOption("ScaleInUnits", row.unit);
    ClickOption("ConvertFromScale", row.from);
    ClickOption("ConvertToScale", row.to);
    Type("CustomScaleFrom", QString::fromStdString(row.customFrom));
    Type("CustomScaleTo", QString::fromStdString(row.customTo));
    Type("Input6", QString::fromStdString(row.typed));
    ClickButton("BtnConvert7");
    EXPECT_EQ(Text("Input6").toStdString(), row.inputAfter);
    EXPECT_EQ(Text("CustomScaleFrom").toStdString(), row.customFromAfter);
    EXPECT_EQ(Text("CustomScaleTo").toStdString(), row.customToAfter);
    EXPECT_EQ(Text("OutputValue7").toStdString(), row.result);
    EXPECT_EQ(state.OutUnitsChoice, row.unit);
    EXPECT_EQ(FocusName(), "BtnClear(6)");
}

const std::vector<Reading> kReadings{
    {"Inches", "10", kInches, kHO, kN, "", "", "5 & 7/16 in ", "10", "", ""},
    {"Feet", "10", kFeet, kHO, kN, "", "", "5 ft 5 & 5/16 in ", "10", "", ""},
    {"Miles", "10", kMiles, kHO, kN, "", "", "5 mi 2343 ft ", "10", "", ""},
    {"Meters", "10", kMeters, kHO, kN, "", "", "5 meters 44 cm 4 mm ", "10", "", ""},
    {"Millimeters", "10", kMm, kHO, kN, "", "", "5 mm ", "10", "", ""},
    {"TwentyMetersNToLarge", "20", kMeters, kN, k22_5, "", "", "142 meters 22 cm 2 mm ", "20", "",
     ""},
    {"SameScaleFoot", "1", kFeet, kHO, kHO, "", "", "1 ft ", "1", "", ""},
    {"FractionWithoutWholeInches", "0.75", kInches, kHO, kN, "", "", "13/32 in ", "0.75", "", ""},
    {"MixedNumberRewritten", "1 1/2", kInches, kHO, kHO, "", "", "1 & 1/2 in ", "1.5", "", ""},
    {"EmptyBoxReadsZero", "", kFeet, kHO, kN, "", "", "", "0", "", ""},
    {"TooSmallToShowLeavesEmpty", "0.001", kMm, kN, kZ, "", "", "", "0.001", "", ""},
    {"ToCustom48", "3", kInches, kHO, kCustom, "", "48", "5 & 7/16 in ", "3", "", "48"},
    {"BothCustomDecimalStays", "3", kInches, kCustom, kCustom, "87.1", "48", "5 & 7/16 in ", "3",
     "87.1", "48"},
    {"CustomBelowOneAndAboveThousand", "1000", kInches, kCustom, kCustom, "0.5", "2500", "1 in ",
     "1000", "1", "1000"},
    {"CustomEmptyAndLettersAreOne", "5", kFeet, kCustom, kCustom, "", "abc", "5 ft ", "5", "1",
     "1"},
    {"FixedScalesLeaveCustomBoxesAlone", "10", kInches, kHO, kN, "abc", "2500", "5 & 7/16 in ",
     "10", "abc", "2500"},
};

INSTANTIATE_TEST_SUITE_P(Form1, ScaleToScalePage, ::testing::ValuesIn(kReadings), RowName<Reading>);

class ScaleToScaleLongTexts : public PageTest {
  protected:
    // The cursor sits on the first character and the box has scrolled to it.
    ::testing::AssertionResult ShowsItsBeginning(std::string_view name) {
        QLineEdit* box = Box(name);
        box->repaint();
        if (box->cursorPosition() != 0 ||
            !box->rect().contains(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center())) {
            return ::testing::AssertionFailure() << name << " shows \"" << box->text().toStdString()
                                                 << "\" from position " << box->cursorPosition();
        }
        return ::testing::AssertionSuccess();
    }
};

// The result box of this page is narrow: cut at the left, "133795 mi" would
// read as "3795 mi".
TEST_F(ScaleToScaleLongTexts, TextsWiderThanTheirBoxesShowTheirBeginning) {
    Open(kPage);
    ClickOption("ScaleInUnits", kMiles);
    ClickOption("ConvertFromScale", kZ);
    ClickOption("ConvertToScale", k20_3);
    Type("Input6", "1234567800001e-8");
    ClickButton("BtnConvert7");
    ASSERT_EQ(Text("Input6"), "12345.67800001");
    ASSERT_EQ(Text("OutputValue7"), "133795 mi 2772 ft 7 & 13/16 in ");
    EXPECT_TRUE(ShowsItsBeginning("OutputValue7"));
    EXPECT_TRUE(ShowsItsBeginning("Input6"));
}

}  // namespace
