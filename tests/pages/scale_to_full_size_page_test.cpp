#include <gtest/gtest.h>

#include "tests/cases/scale_choices.h"
#include "tests/cases/scale_to_full_size_cases.h"
#include "tests/pages/page_conversion.h"

namespace {

constexpr int kPage = kScaleToFullSize;

using namespace scale_to_full_size_cases;

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PageConversion, ::testing::ValuesIn(WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(MetricFloors, PageConversion, ::testing::ValuesIn(MetricFloors()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(EdgeCases, PageConversion, ::testing::ValuesIn(EdgeCases()), RowName());
INSTANTIATE_TEST_SUITE_P(CustomRatios, PageConversion, ::testing::ValuesIn(CustomRatios()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(OutOfRange, PageConversion, ::testing::ValuesIn(OutOfRange()), RowName());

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
