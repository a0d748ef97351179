/*
 * Checks DisplayProblem, which takes an environment look-up and an X server probe. It returns an
 * empty string when Qt can show a window, or else a one-line message naming the problem. The rows
 * show that empty variables count as unset and that WAYLAND_DISPLAY or QT_QPA_PLATFORM suffice
 * without probing. A set DISPLAY is accepted only when its server answers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/startup/display_check.h"

namespace startup {
namespace {

struct EnvironmentCase {
    std::string name;
    std::map<std::string, std::string> variables;
    bool xServerAnswers;
    std::string problemMentions;  // empty: Qt can show a window
};

class DisplayProblemTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DisplayProblemTest, NamesTheProblemOnlyWhereQtCannotShowAWindow) {
    const EnvironmentCase& row = GetParam();
    // Absent names give nullptr, as getenv does; present ones give the row's text.
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = row.variables.find(name);
        return found == row.variables.end() ? nullptr : found->second.c_str();
    };
    std::string probed;
    // Records which display the probe was asked about and answers as the row says.
    const auto probe = [&](const char* display) {
        probed = display;
        return row.xServerAnswers;
    };
    const std::string problem = DisplayProblem(lookup, probe);
    if (row.problemMentions.empty()) {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(row.problemMentions), std::string::npos) << problem;
        // The first newline must be the last character, so the message is exactly one line ending
        // in a newline.
        EXPECT_EQ(problem.find('\n'), problem.size() - 1) << "one line: " << problem;
    }
    // Only when DISPLAY is the sole non-empty route to a window must the probe have received its
    // exact value.
    if (row.variables.contains("DISPLAY") && !row.variables.at("DISPLAY").empty() &&
        !row.variables.contains("QT_QPA_PLATFORM") && !row.variables.contains("WAYLAND_DISPLAY")) {
        EXPECT_EQ(probed, row.variables.at("DISPLAY"));
    }
}

const std::vector<EnvironmentCase> kEnvironments{
    {"NothingSet", {}, false, "none is available"},
    {"OnlyUnrelatedVariables", {{"HOME", "/root"}, {"TERM", "xterm"}}, false, "none is available"},
    {"EmptyDisplayIsNone", {{"DISPLAY", ""}}, true, "none is available"},
    {"AllEmpty",
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
     true,
     "none is available"},
    {"XDisplayThatAnswers", {{"DISPLAY", ":0"}}, true, ""},
    {"XDisplayThatDoesNotAnswer", {{"DISPLAY", ":57"}}, false, "\":57\" does not answer"},
    {"WaylandDisplay", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, ""},
    {"PlatformNamedOutright", {{"QT_QPA_PLATFORM", "offscreen"}}, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Environments, DisplayProblemTest, ::testing::ValuesIn(kEnvironments),
                         [](const auto& info) { return info.param.name; });

// Runs the real probe against a display that no server listens on.
TEST(XServerAnswersTest, DisplayWithoutAServerDoesNotAnswer) {
    EXPECT_FALSE(XServerAnswers(":65000"));
}

}  // namespace
}  // namespace startup
