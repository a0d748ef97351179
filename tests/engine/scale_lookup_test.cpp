#include <gtest/gtest.h>

#include <string_view>

#include "engine/conversion_state.h"
#include "tests/engine/row_name.h"

namespace {

constexpr double kUntouched = 123.25;

struct RatioCase {
    std::string_view name;
    Globals::Choice scaleIndex;
    double factor;
};

const RatioCase kRatioCases[] = {
    {"Z", 0, 220},
    {"N", 1, 160},
    {"HO", 2, 87.1},
    {"OO", 3, 76},
    {"S", 4, 64},
    {"O", 5, 48},
    {"LargeTwentyPointThree", 6, 20.3},
    {"LargeTwentyTwoAndAHalf", 7, 22.5},
    {"LargeTwentyFour", 8, 24},
    {"LargeTwentyNine", 9, 29},
    {"LargeThirtyTwo", 10, 32},
    {"CustomLeavesFactor", 11, kUntouched},
    {"NegativeLeavesFactor", -1, kUntouched},
    {"PastCustomLeavesFactor", 12, kUntouched},
    {"LargestIndexLeavesFactor", 32767, kUntouched},
};

class LookUpScaleRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(LookUpScaleRatioTest, StoresTheRatioOrLeavesFactor) {
    Globals state;
    state.Factor = kUntouched;
    state.ScaleIndex = GetParam().scaleIndex;
    state.LookUpScaleRatio(state.ScaleIndex);
    EXPECT_EQ(state.Factor, GetParam().factor);
    EXPECT_EQ(state.ScaleIndex, GetParam().scaleIndex);
}

INSTANTIATE_TEST_SUITE_P(Scales, LookUpScaleRatioTest, ::testing::ValuesIn(kRatioCases), RowName());

struct UnitCase {
    std::string_view name;
    Globals::Choice unit;
    double inchesPerUnit;
};

const UnitCase kUnitCases[] = {
    {"Miles", 0, 63360},
    {"Feet", 1, 12},
    {"Inches", 2, 1},
    {"Meters", 3, 39.37008},
    {"Centimeters", 4, 0.3937008},
    {"Millimeters", 5, 0.03937008},
    {"PastMillimetersCountsAsMillimeters", 6, 0.03937008},
    {"NegativeCountsAsMillimeters", -1, 0.03937008},
};

class LookUpInchesPerUnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(LookUpInchesPerUnitTest, StoresInchesInOneUnit) {
    Globals state;
    state.InchesPerUnit = kUntouched;
    state.InUnitsChoice = GetParam().unit;
    state.LookUpInchesPerUnit();
    EXPECT_EQ(state.InchesPerUnit, GetParam().inchesPerUnit);
}

INSTANTIATE_TEST_SUITE_P(Units, LookUpInchesPerUnitTest, ::testing::ValuesIn(kUnitCases),
                         RowName());

}  // namespace
