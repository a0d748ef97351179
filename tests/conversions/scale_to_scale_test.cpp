#include <gtest/gtest.h>

#include "pages/arithmetic/scale_to_scale.h"
#include "tests/cases/scale_choices.h"
#include "tests/cases/scale_to_scale_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace scale_to_scale_cases;

// The input unit picks the result's units; a grouping that another scale page
// left in the shared choices must not matter here.
TEST(ScaleToScaleGrouping, FollowsTheInputUnitWhateverGroupingIsLeft) {
    for (const int unit : {kMiles, kFeet, kInches, kMeters, kCm, kMm}) {
        Globals choices;
        choices.ConvertFromScaleChoice = kHO;
        choices.ConvertToScaleChoice = kN;
        choices.InUnitsChoice = static_cast<Choice>(unit);
        const ScaleToScaleTexts expected = ConvertScaleToScale(choices, {"10", "", "", ""});
        for (const int grouping :
             {kMilesFeetInches, kFeetInchesOut, kInchesOut, kMetersCmMm, kCmMm, kMmOut}) {
            choices.OutUnitsChoice = static_cast<Choice>(grouping);
            EXPECT_EQ(ConvertScaleToScale(choices, {"10", "", "", ""}).OutputValue7,
                      expected.OutputValue7)
                << "unit " << unit << ", grouping " << grouping;
        }
    }
}

}  // namespace
