/*
 * Tests the desktop file checks and the program launch on files made under a scratch folder.
 * IsOrdinaryFile accepts only visible, existing, non-folder files. IsExecutableFile accepts files
 * with execute permission, hidden or not, and links to them, but not folders. LaunchProgram
 * succeeds only for an executable path and takes the whole string as the path, never as shell
 * words.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/file_check.h"
#include "platform/desktop/program_launch.h"
#include "tests/support/scratch_folder.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

// ---------------------------------------------------------------------------
// The file checks.

using FileCheckTest = ScratchFolder;

TEST_F(FileCheckTest, OnlyVisibleFilesCount) {
    // file(), folder() and program() come from ScratchFolder and return the path of what they
    // make; root() is the scratch folder itself.
    EXPECT_TRUE(IsOrdinaryFile(file(root() / "MSINFO32.EXE").string()));
    EXPECT_FALSE(IsOrdinaryFile(folder("MSInfo").string()));
    // Missing paths and the empty string both give false rather than an error.
    EXPECT_FALSE(IsOrdinaryFile((root() / "missing.exe").string()));
    EXPECT_FALSE(IsOrdinaryFile(file(root() / ".hidden").string()));
    EXPECT_FALSE(IsOrdinaryFile(""));
}

TEST_F(FileCheckTest, OnlyFilesWithExecutePermissionAreExecutable) {
    const fs::path tool = program(root() / "tool");
    EXPECT_TRUE(IsExecutableFile(tool.string()));
    // A leading dot rules a file out of IsOrdinaryFile but not out of IsExecutableFile.
    EXPECT_TRUE(IsExecutableFile(program(root() / ".hidden-tool").string()));
    EXPECT_FALSE(IsExecutableFile(file(root() / "plain").string()));
    EXPECT_FALSE(IsExecutableFile(folder("a-folder").string())) << "folders have x too";
    EXPECT_FALSE(IsExecutableFile((root() / "missing").string()));
    EXPECT_FALSE(IsExecutableFile(""));
}

// Programs in bin folders are often links to the real file.
TEST_F(FileCheckTest, LinkToAProgramIsExecutable) {
    const fs::path tool = program(root() / "tool");
    fs::create_symlink(tool, root() / "link");
    // The dangling link points at a path that never exists, so following it must give false.
    fs::create_symlink(root() / "missing", root() / "dangling");

    EXPECT_TRUE(IsExecutableFile((root() / "link").string()));
    EXPECT_FALSE(IsExecutableFile((root() / "dangling").string()));
}

// ---------------------------------------------------------------------------
// The program launch.

using ProgramLaunchTest = ScratchFolder;

TEST_F(ProgramLaunchTest, StartsAProgramByPath) {
    EXPECT_TRUE(LaunchProgram(program(root() / "a program").string()));
}

TEST_F(ProgramLaunchTest, FailureToStartIsAFailure) {
    EXPECT_FALSE(LaunchProgram((root() / "missing-program").string()));
    EXPECT_FALSE(LaunchProgram(file(root() / "not-executable").string()));
    EXPECT_FALSE(LaunchProgram(folder("a-folder").string()));
    EXPECT_FALSE(LaunchProgram(""));
}

// The path is the program: words, quotes and shell syntax in it are not split or run.
TEST_F(ProgramLaunchTest, PathIsNeverHandedToAShell) {
    const fs::path marker = root() / "marker";
    // Each string would start a program or touch the marker if it were split into words or given
    // to a shell. The last one is built with an explicit length of 17, so the text after its
    // embedded NUL stays in the string.
    const std::vector<std::string> paths = {
        "/bin/true --version",
        "/bin/sh -c 'touch " + marker.string() + "'",
        "/bin/true; touch " + marker.string(),
        "$(touch " + marker.string() + ")",
        std::string("/bin/true\0 --help", 17),
    };
    for (const std::string& path : paths) {
        EXPECT_FALSE(LaunchProgram(path)) << path;
    }
    // The marker never appearing shows that none of the embedded commands ran.
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
}  // namespace platform::desktop
