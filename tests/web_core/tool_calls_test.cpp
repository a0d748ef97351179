#include <gtest/gtest.h>

#include <string>

#include "engine/named_scales.h"
#include "web/core/core_api.h"

// The browser's calls into the modeller's tools, beyond the shared cases:
// a scale that names none, the figure and its PDF, and a tool or choices the
// page cannot have.
namespace {

TEST(ToolCallsTest, RefuseAScaleThatNamesNoneAsTheWindowDoes) {
    const ToolReply reply = AnswerCall(
        "speed", 0, {{"cboScale", "1:0"}, {"txtDistance", "3"}, {"txtSeconds", "10"}}, {});
    EXPECT_EQ(reply.problem, ScaleMeaning(ReadScaleName("1:0"), "1:0"));
    EXPECT_TRUE(reply.lines.empty());
}

TEST(ToolCallsTest, GiveTheRuleSheetOfTheScaleChosen) {
    const FlatObject choices{{"optUnits", 1}, {"optPaper", 1}, {"optOrientation", 1}};
    const ToolReply reply = AnswerCall("rule", 0, {{"cboScale", "O"}}, choices);
    ASSERT_TRUE(reply.figure.has_value());
    EXPECT_DOUBLE_EQ(reply.figure->width, 279.4);
    EXPECT_DOUBLE_EQ(reply.figure->height, 215.9);
    EXPECT_NE(reply.figure->svg.find("width=\"279.4mm\""), std::string::npos);
    EXPECT_TRUE(FigurePdfCall("rule", 0, {{"cboScale", "O"}}, choices).starts_with("%PDF-"));
}

TEST(ToolCallsTest, GiveNoSheetForAScaleThatNamesNone) {
    const ToolReply reply = AnswerCall("rule", 0, {{"cboScale", "G"}}, {});
    EXPECT_FALSE(reply.figure.has_value());
    EXPECT_TRUE(reply.problem.starts_with("scale \"G\": "));
    EXPECT_EQ(FigurePdfCall("rule", 0, {{"cboScale", "G"}}, {}), "");
}

// A choice the tool has no option for counts as where the tool starts.
TEST(ToolCallsTest, TakeStaleChoicesAsTheToolStarts) {
    const FlatObject texts{{"txtDistance", "3"}, {"txtSeconds", "10"}};
    const ToolReply started = AnswerCall("speed", 0, texts, {});
    EXPECT_EQ(AnswerCall("speed", 0, texts, {{"optUnit", 99}}).lines, started.lines);
    EXPECT_EQ(AnswerCall("speed", 7, texts, {{"optUnit", -1}, {"optQuestion", "x"}}).lines,
              started.lines);
}

TEST(ToolCallsTest, RefuseAToolThereIsNot) {
    EXPECT_EQ(AnswerCall("teleport", 0, {}, {}).problem, "there is no tool \"teleport\"");
    EXPECT_EQ(FigurePdfCall("teleport", 0, {}, {}), "");
}

}  // namespace
