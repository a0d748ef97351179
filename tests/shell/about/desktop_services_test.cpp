/*
 * Tests the desktop back ends against real files in a temporary folder: a registry that answers
 * the tool key by searching a colon-separated list of folders, the ordinary-file check, and the
 * program launcher. ScratchFolder makes folders, plain files and executables under the temporary
 * root, and each test builds a search path from them. The registry is driven both through its raw
 * open, query and close calls and through GetKeyValue, so handle rules, buffer sizes and case
 * handling are covered along with the lookup.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/file_check.h"
#include "platform/desktop/path_search_registry.h"
#include "platform/desktop/program_launch.h"
#include "shell/about/system_information.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A scratch folder for files and programs that tests create.
class ScratchFolder : public ::testing::Test {
  protected:
    // QTemporaryDir can fail to create its folder, and every helper builds paths under it, so the
    // test stops here instead.
    void SetUp() override { ASSERT_TRUE(scratch_.isValid()); }

    fs::path folder(const std::string& name) {
        const fs::path path = root() / name;
        // create_directories succeeds quietly when the folder already exists, so a test can ask
        // for the same name more than once.
        fs::create_directories(path);
        return path;
    }

    fs::path file(const fs::path& path,
                  fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write) {
        // The shebang line gives an executable copy something to run; the default permissions are
        // owner read and write only, so a plain file is not executable.
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, permissions);
        return path;
    }

    fs::path program(const fs::path& path) { return file(path, fs::perms::owner_all); }

    fs::path root() const { return fs::path(scratch_.path().toStdString()); }

  private:
    QTemporaryDir scratch_;
};

// ---------------------------------------------------------------------------
// The registry that stands in for the Windows one.

using PathSearchRegistryTest = ScratchFolder;

std::string ReadToolPath(PathSearchRegistry& registry) {
    std::string path;
    // Whether the value was found is dropped; path starts empty, and callers compare it against an
    // expected path.
    about::GetKeyValue(registry, kLocalMachine, kToolKey, "PATH", path);
    return path;
}

TEST_F(PathSearchRegistryTest, ToolOnSearchPathIsTheValueOfTheToolKey) {
    const fs::path tool = program(folder("bin") / std::string(kSystemInformationPrograms[2]));
    // The first search folder does not exist and must be skipped; the tool, under the third name
    // of the program list, is found in the second folder.
    PathSearchRegistry registry("/nonexistent:" + (root() / "bin").string());

    RegistryKey key = 0;
    ASSERT_EQ(registry.openKey(kLocalMachine, kToolKey, kKeyRead, key), kSuccess);
    std::vector<std::uint8_t> data(1024);
    std::uint32_t size = 1024;
    std::uint32_t type = 0;
    ASSERT_EQ(registry.queryValue(key, "PATH", type, data.data(), size), kSuccess);
    EXPECT_EQ(registry.closeKey(key), kSuccess);

    const std::string expected = tool.string();
    EXPECT_EQ(type, 1u);
    // The size counts the terminating zero: a path of n characters reports n+1 bytes, and all of
    // them are copied.
    ASSERT_EQ(size, expected.size() + 1) << "a string with its terminating zero";
    EXPECT_EQ(std::string(data.begin(), data.begin() + size), expected + '\0');
}

TEST_F(PathSearchRegistryTest, EarlierProgramOfTheListWinsOverEarlierFolder) {
    // The second listed name sits in the first folder and the first name in the second, so the
    // result shows names are tried in list order before folders.
    program(folder("first") / std::string(kSystemInformationPrograms[1]));
    const fs::path wanted = program(folder("second") / std::string(kSystemInformationPrograms[0]));
    PathSearchRegistry registry((root() / "first").string() + ":" + (root() / "second").string());

    EXPECT_EQ(ReadToolPath(registry), wanted.string());
}

TEST_F(PathSearchRegistryTest, KeyNamesIgnoreCase) {
    const fs::path tool = program(folder("bin") / std::string(kSystemInformationPrograms[0]));
    PathSearchRegistry registry((root() / "bin").string());
    std::string path;

    // Both the key path and the value name are lower case here, so both comparisons must ignore
    // case.
    EXPECT_TRUE(about::GetKeyValue(registry, kLocalMachine,
                                   "software\\microsoft\\shared tools\\msinfo", "path", path));
    EXPECT_EQ(path, tool.string());
}

struct MissingToolCase {
    std::string name;
    std::string searchPath;  // "$" stands for the scratch folder
};

void PrintTo(const MissingToolCase& row, std::ostream* out) {
    *out << row.name;
}

class PathSearchRegistryWithoutTool : public ScratchFolder,
                                      public ::testing::WithParamInterface<MissingToolCase> {};

TEST_P(PathSearchRegistryWithoutTool, ToolKeyDoesNotOpen) {
    const std::string name(kSystemInformationPrograms[0]);
    file(folder("plain") / name);                   // not executable
    fs::create_directories(folder("dirs") / name);  // a folder, not a program
    program(folder("bin") / "unrelated-program");
    std::string searchPath = GetParam().searchPath;
    // Replaces every $ with the scratch root, so rows can name folders that only exist while the
    // test runs.
    for (auto at = searchPath.find('$'); at != std::string::npos; at = searchPath.find('$')) {
        searchPath.replace(at, 1, root().string());
    }
    PathSearchRegistry registry(searchPath);

    RegistryKey key = 0;
    EXPECT_NE(registry.openKey(kLocalMachine, kToolKey, kKeyRead, key), kSuccess);
    // A failed open must leave the key at zero, so a caller never holds a handle it might close.
    EXPECT_EQ(key, 0u);
}

// Each row leaves the tool name only where it must not count: no folder, a missing folder, a
// non-executable file, a directory, or a folder holding other programs.
INSTANTIATE_TEST_SUITE_P(SearchPaths, PathSearchRegistryWithoutTool,
                         ::testing::ValuesIn(std::vector<MissingToolCase>{
                             {"EmptySearchPath", ""},
                             {"NonexistentFolder", "/nonexistent-drubin-folder"},
                             {"FileWithoutExecutePermission", "$/plain"},
                             {"FolderNamedLikeTool", "$/dirs"},
                             {"OnlyUnrelatedPrograms", "$/bin"},
                         }),
                         [](const ::testing::TestParamInfo<MissingToolCase>& info) {
                             return info.param.name;
                         });

TEST_F(PathSearchRegistryTest, RelativeSearchFolderIsIgnored) {
    program(folder("bin") / std::string(kSystemInformationPrograms[0]));
    const fs::path previous = fs::current_path();
    // The working directory is the scratch root, so both bin and . would reach the tool if
    // relative entries were searched; the empty entry between the colons must not count as the
    // current folder either.
    fs::current_path(root());
    PathSearchRegistry registry("bin::.");
    RegistryKey key = 0;
    const RegistryStatus status = registry.openKey(kLocalMachine, kToolKey, kKeyRead, key);
    // Restored before the check, so other tests run in the folder they started in.
    fs::current_path(previous);

    EXPECT_NE(status, kSuccess);
}

class PathSearchRegistryWithTool : public ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        tool_ = program(folder("bin") / std::string(kSystemInformationPrograms[0]));
        // Created after the tool file, so the registry's search finds it whenever it looks.
        registry_ = std::make_unique<PathSearchRegistry>((root() / "bin").string());
    }
    PathSearchRegistry& registry() { return *registry_; }
    fs::path tool_;

  private:
    std::unique_ptr<PathSearchRegistry> registry_;
};

TEST_F(PathSearchRegistryWithTool, HasNoFolderKeyAndNoOtherRoot) {
    RegistryKey key = 0;
    // Only the tool key exists, and only under the local-machine root; any other path or root
    // reports file not found.
    EXPECT_EQ(registry().openKey(kLocalMachine, kFolderKey, kKeyRead, key), kErrorFileNotFound);
    EXPECT_EQ(registry().openKey(0x80000001, kToolKey, kKeyRead, key), kErrorFileNotFound);
}

TEST_F(PathSearchRegistryWithTool, RefusesWriteAccess) {
    RegistryKey key = 0;
    // An access value other than the read mask is refused and the handle stays zero.
    EXPECT_EQ(registry().openKey(kLocalMachine, kToolKey, 0x2003F, key), kErrorAccessDenied);
    EXPECT_EQ(key, 0u);
}

TEST_F(PathSearchRegistryWithTool, SmallBufferIsToldTheSizeNeeded) {
    RegistryKey key = 0;
    ASSERT_EQ(registry().openKey(kLocalMachine, kToolKey, kKeyRead, key), kSuccess);
    // The buffer is filled with 0xAA so any partial copy would show; a size that is too small
    // reports more data and the size needed, and writes no bytes.
    std::vector<std::uint8_t> data(4, 0xAA);
    std::uint32_t size = 4;
    std::uint32_t type = 0;

    EXPECT_EQ(registry().queryValue(key, "PATH", type, data.data(), size), kErrorMoreData);
    EXPECT_EQ(size, tool_.string().size() + 1);
    EXPECT_EQ(data, std::vector<std::uint8_t>(4, 0xAA)) << "nothing copied";
    registry().closeKey(key);
}

TEST_F(PathSearchRegistryWithTool, OtherValueNamesAreMissing) {
    std::string value = "old";
    EXPECT_FALSE(about::GetKeyValue(registry(), kLocalMachine, kToolKey, "MSINFO", value));
    EXPECT_EQ(value, "");
}

TEST_F(PathSearchRegistryWithTool, KeysCloseOnceAndUnopenedHandlesAreRefused) {
    RegistryKey key = 0;
    ASSERT_EQ(registry().openKey(kLocalMachine, kToolKey, kKeyRead, key), kSuccess);
    std::uint32_t size = 0;
    std::uint32_t type = 0;

    EXPECT_EQ(registry().closeKey(key), kSuccess);
    // A second close of the same handle and a close of zero are both refused, and a query through
    // the closed handle is refused too, with no buffer needed.
    EXPECT_EQ(registry().closeKey(key), kErrorInvalidHandle);
    EXPECT_EQ(registry().closeKey(0), kErrorInvalidHandle);
    EXPECT_EQ(registry().queryValue(key, "PATH", type, nullptr, size), kErrorInvalidHandle);
}

// ---------------------------------------------------------------------------
// The file check.

using FileCheckTest = ScratchFolder;

// Only a regular file whose name does not start with a dot counts; folders, missing paths and an
// empty path all fail.
TEST_F(FileCheckTest, OnlyVisibleFilesCount) {
    EXPECT_TRUE(IsOrdinaryFile(file(root() / "MSINFO32.EXE").string()));
    EXPECT_FALSE(IsOrdinaryFile(folder("MSInfo").string()));
    EXPECT_FALSE(IsOrdinaryFile((root() / "missing.exe").string()));
    EXPECT_FALSE(IsOrdinaryFile(file(root() / ".hidden").string()));
    EXPECT_FALSE(IsOrdinaryFile(""));
}

// ---------------------------------------------------------------------------
// The program launch.

using ProgramLaunchTest = ScratchFolder;

TEST_F(ProgramLaunchTest, StartsAProgramByPath) {
    // The file name holds a space, so a launch that split the path on spaces would fail.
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
    // Three of these paths would create the marker if a shell ran them; the others check that
    // arguments and a zero byte are not split off the path.
    const fs::path marker = root() / "marker";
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
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
}  // namespace platform::desktop
