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
    bool hasDisplay;
};

class HasDisplayTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(HasDisplayTest, FindsADisplayOnlyWhereQtCanShowAWindow) {
    const auto& variables = GetParam().variables;
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(HasDisplay(lookup), GetParam().hasDisplay);
}

const std::vector<EnvironmentCase> kEnvironments{
    {"NothingSet", {}, false},
    {"OnlyUnrelatedVariables", {{"HOME", "/root"}, {"TERM", "xterm"}}, false},
    {"EmptyDisplayIsNone", {{"DISPLAY", ""}}, false},
    {"AllEmpty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false},
    {"XDisplay", {{"DISPLAY", ":0"}}, true},
    {"WaylandDisplay", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
    {"PlatformNamedOutright", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Environments, HasDisplayTest, ::testing::ValuesIn(kEnvironments),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace startup
