#include <gtest/gtest.h>

#include "tests/cases/scale_choices.h"
#include "tests/cases/scale_to_full_size_cases.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = kScaleToFullSize;

using namespace scale_to_full_size_cases;

// Convert clicked with the mouse takes the focus to the button, and the page
// leaves it there.
class ScaleToFullSizeFocus : public PageTest {};

TEST_F(ScaleToFullSizeFocus, ClickingConvertLeavesTheFocusOnTheButton) {
    Open(kPage);
    Type("Input5", "5.5");
    ClickOption("ScaleUnits", kInches);
    ClickOption("FromScale", kHO);
    ClickButton("BtnConvert5");
    EXPECT_EQ(Text("OutputValue5"), "39 feet 11 and 1/16 inches");
    EXPECT_EQ(FocusName(), "BtnConvert5");
}

}  // namespace
