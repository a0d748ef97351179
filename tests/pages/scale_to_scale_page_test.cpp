#include <gtest/gtest.h>

#include <QLineEdit>
#include <string_view>

#include "tests/cases/scale_choices.h"
#include "tests/cases/scale_to_scale_cases.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = kScaleToScale;

using namespace scale_to_scale_cases;

class ScaleToScaleGrouping : public PageRowTest<int> {};

// Convert records the input unit as the grouping the scale pages share.
TEST_P(ScaleToScaleGrouping, ConvertRecordsTheInputUnitAsTheSharedGrouping) {
    const int unit = GetParam();
    Open(kPage);
    ClickOption("ScaleInUnits", unit);
    Type("Input6", "10");
    ClickButton("BtnConvert7");
    EXPECT_EQ(state.OutUnitsChoice, unit);
}

INSTANTIATE_TEST_SUITE_P(Form1, ScaleToScaleGrouping,
                         ::testing::Values(kMiles, kFeet, kInches, kMeters, kCm, kMm));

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
