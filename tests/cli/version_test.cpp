/*
 * Checks that running the converter with --version prints the about-box version text followed by a
 * newline and exits with status 0.
 */
#include <gtest/gtest.h>

#include "platform/services.h"
#include "tests/cli/converter_run.h"

TEST(Version, IsTheTextOfTheAboutBox) {
    const ProgramRun run = RunConverter({"--version"});
    EXPECT_EQ(run.out, platform::VersionText(platform::CurrentVersion()) + "\n");
    EXPECT_EQ(run.status, 0);
}
