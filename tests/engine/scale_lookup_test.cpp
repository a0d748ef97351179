/*
 * Checks the index lookups. LookUpScaleRatio gives the ratio for indices 0 to 10 and no value for
 * the custom index 11 or any other index. LookUpInchesPerUnit maps units 0 to 5 (miles to
 * millimetres) to inches per unit and treats any other index, negative or past the end, as
 * millimetres.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/scale_lookup.h"
#include "tests/support/row_name.h"

namespace {

struct RatioCase : NamedRow {
    Choice scaleIndex;
    std::optional<double> ratio;
};

// Index 11 is the custom scale and carries no ratio; indices beyond it and below 0 likewise give
// none.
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
    {"CustomHasNone", 11, std::nullopt},
    {"NegativeHasNone", -1, std::nullopt},
    {"PastCustomHasNone", 12, std::nullopt},
    {"LargestIndexHasNone", 32767, std::nullopt},
};

class LookUpScaleRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(LookUpScaleRatioTest, GivesTheRatioOfListedScalesOnly) {
    EXPECT_EQ(LookUpScaleRatio(GetParam().scaleIndex), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(Scales, LookUpScaleRatioTest, ::testing::ValuesIn(kRatioCases), RowName());

struct UnitCase : NamedRow {
    Choice unit;
    double inchesPerUnit;
};

// Compared with EXPECT_EQ, so each lookup must give exactly the double of these literals, not a
// product that rounds differently.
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

TEST_P(LookUpInchesPerUnitTest, GivesInchesInOneUnit) {
    EXPECT_EQ(LookUpInchesPerUnit(GetParam().unit), GetParam().inchesPerUnit);
}

INSTANTIATE_TEST_SUITE_P(Units, LookUpInchesPerUnitTest, ::testing::ValuesIn(kUnitCases),
                         RowName());

}  // namespace
