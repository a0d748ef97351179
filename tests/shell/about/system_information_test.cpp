/*
 * Checks StartSysInfo against a FakeDesktop. Each row sets the path the tool look-up reports,
 * whether that look-up throws, and which program paths exist; the test then compares the launches
 * and messages the fake recorded. A launch is tried whenever the look-up gives a path, even an
 * empty one or one naming no program. The unavailable message follows a failed launch, a missing
 * tool or a thrown look-up.
 */
#include "shell/about/system_information.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/about/fake_desktop.h"

namespace about::testing {
namespace {

using ::testing::TestParamInfo;
using ::testing::ValuesIn;

const std::string kUnavailable = "System Information Is Unavailable At This Time";
const std::string kToolPath = "/usr/bin/hardinfo2";

// ---------------------------------------------------------------------------
// StartSysInfo: which program starts, or whether the message shows.

struct StartCase {
    std::string name;
    std::optional<std::string> found;  // where the tool is
    std::string failure;               // not empty: the look-up throws
    std::set<std::string> programs;
    // Every path StartSysInfo asked the fake to launch, in order; failed launches are recorded as
    // well.
    std::vector<std::string> expectedLaunches;
    bool expectMessage = false;
};

const std::vector<StartCase> kStartCases = {
    {"ToolFoundStartsTool", kToolPath, "", {kToolPath}, {kToolPath}},
    {"ToolNamingNoProgramShowsMessage", kToolPath, "", {}, {kToolPath}, true},
    {"NoToolShowsMessage", std::nullopt, "", {kToolPath}, {}, true},
    // The registry can name an empty path; its launch fails like any other.
    {"EmptyPathIsLaunchedAndShowsMessage", "", "", {kToolPath}, {""}, true},
    {"LookUpFailureShowsMessage", kToolPath, "registry unreadable", {kToolPath}, {}, true},
};

// Rows show by name in failure messages.
void PrintTo(const StartCase& row, std::ostream* out) {
    *out << row.name;
}

class StartSysInfoTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSysInfoTest, StartsToolOrShowsMessage) {
    const StartCase& row = GetParam();
    FakeDesktop desktop;
    desktop.tool.found = row.found;
    desktop.tool.failure = row.failure;
    desktop.programs = row.programs;

    // A thrown look-up must be handled inside this call, since the row expects the message rather
    // than an exception.
    StartSysInfo(desktop.services());

    EXPECT_EQ(desktop.launches, row.expectedLaunches);
    const std::vector<std::string> expectedMessages =
        row.expectMessage ? std::vector<std::string>{kUnavailable} : std::vector<std::string>{};
    EXPECT_EQ(desktop.messages, expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(Tools, StartSysInfoTest, ValuesIn(kStartCases),
                         [](const TestParamInfo<StartCase>& info) { return info.param.name; });

// Two presses give two launches, so nothing kept from the first call stops the second.
TEST(StartSysInfo, PressedAgainStartsToolAgain) {
    FakeDesktop desktop;
    desktop.tool.found = kToolPath;
    desktop.programs = {kToolPath};

    StartSysInfo(desktop.services());
    StartSysInfo(desktop.services());

    EXPECT_EQ(desktop.launches, (std::vector<std::string>{kToolPath, kToolPath}));
    EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace about::testing
