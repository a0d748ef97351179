#include <gtest/gtest.h>

#include <string>

#include "engine/named_scales.h"
#include "tests/web/cases_json/browser_cases.h"
#include "web/core/core_api.h"
#include "web/core/json_text.h"

// The browser's calls into the modeller's tools: the speed form answers every
// case of the shared table as the window and the command line do, and the
// rule form gives the sheet, or no sheet for a scale that names none.
namespace {

class SpeedFormTest : public ::testing::TestWithParam<SpeedFormCase> {};

TEST_P(SpeedFormTest, AnswersAsTheTableSays) {
    const SpeedFormCase& row = GetParam();
    EXPECT_EQ(SpeedCall(row.choices, row.texts), JsonObject().text("answer", row.expected).done());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedFormTest, ::testing::ValuesIn(SpeedFormCases()),
                         [](const auto& info) { return info.param.name; });

TEST(SpeedFormTest, RefusesAScaleThatNamesNoneAsTheWindowDoes) {
    EXPECT_EQ(SpeedCall(R"({"optQuestion":0})",
                        R"({"cboScale":"1:0","txtDistance":"3","txtSeconds":"10"})"),
              JsonObject().text("answer", ScaleMeaning(ReadScaleName("1:0"), "1:0")).done());
}

TEST(RuleFormTest, LaysOutTheSheetOfTheScaleChosen) {
    const std::string rule = RuleCall(R"({"optUnits":1,"optPaper":1,"optOrientation":1})", "O");
    EXPECT_NE(rule.find(R"("meaning":"O is 1:48)"), std::string::npos) << rule;
    // Letter, landscape.
    EXPECT_NE(rule.find(R"("width":"279.4","height":"215.9")"), std::string::npos);
    EXPECT_NE(rule.find(R"(width=\"279.4mm\")"), std::string::npos);
    EXPECT_NE(rule.find(R"("pdf":"%PDF-)"), std::string::npos);
}

TEST(RuleFormTest, GivesNoSheetForAScaleThatNamesNone) {
    const std::string rule = RuleCall("{}", "G");
    EXPECT_NE(rule.find(R"("svg":"","pdf":"")"), std::string::npos) << rule;
    EXPECT_NE(rule.find(R"("meaning":"scale \"G\": )"), std::string::npos) << rule;
}

}  // namespace
