/*
 * Checks how SearchPathTool picks the system information program from a colon-separated search
 * path. Each test builds folders and files under the scratch folder, passes a path string to the
 * constructor, and compares path() with the expected full path or with std::nullopt. The order of
 * kSystemInformationPrograms outranks the order of folders. Relative, empty, missing,
 * non-executable and directory entries are passed over.
 */
#include "shell/about/search_path_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace about {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

// Index 0 is the most preferred program; the tests use indexes up to 2, so the list must hold at
// least three names.
std::string Program(std::size_t preference) {
    return std::string(kSystemInformationPrograms[preference]);
}

using SearchPathToolTest = ScratchFolder;

TEST_F(SearchPathToolTest, ProgramOnSearchPathIsTheTool) {
    const fs::path tool = program(folder("bin") / Program(2));
    const SearchPathTool search("/nonexistent:" + (root() / "bin").string());

    EXPECT_EQ(search.path(), tool.string());
}

// Program 1 sits in the earlier folder and program 0 in the later one, so finding program 0 shows
// that every folder is tried for one name before the next name is tried.
TEST_F(SearchPathToolTest, EarlierProgramOfTheListWinsOverEarlierFolder) {
    program(folder("first") / Program(1));
    const fs::path wanted = program(folder("second") / Program(0));
    const SearchPathTool search((root() / "first").string() + ":" + (root() / "second").string());

    EXPECT_EQ(search.path(), wanted.string());
}

// Only the third folder holds something runnable under the name, so both the plain file and the
// directory must be skipped rather than ending the search.
TEST_F(SearchPathToolTest, SearchGoesOnPastWhatCannotRun) {
    file(folder("plain") / Program(0));
    fs::create_directories(folder("dirs") / Program(0));
    const fs::path tool = program(folder("bin") / Program(0));
    const SearchPathTool search((root() / "plain").string() + ":" + (root() / "dirs").string() +
                                ":" + (root() / "bin").string());

    EXPECT_EQ(search.path(), tool.string());
}

// The expected path has a single slash between folder and name, so the folder text must not simply
// have "/name" appended.
TEST_F(SearchPathToolTest, FolderWrittenWithTrailingSlashGivesPlainPath) {
    const fs::path tool = program(folder("bin") / Program(0));
    const SearchPathTool search((root() / "bin").string() + "/");

    EXPECT_EQ(search.path(), tool.string());
}

// From the scratch root, both "bin" and "." would reach the program, so nullopt shows that
// relative entries and the empty one are skipped. The working folder is restored before the check
// so a failure cannot move later tests.
TEST_F(SearchPathToolTest, RelativeSearchFolderIsIgnored) {
    program(folder("bin") / Program(0));
    const fs::path previous = fs::current_path();
    fs::current_path(root());
    const SearchPathTool search("bin::.");
    const std::optional<std::string> found = search.path();
    fs::current_path(previous);

    EXPECT_EQ(found, std::nullopt);
}

struct MissingToolCase {
    std::string name;
    std::string searchPath;  // "$" stands for the scratch folder
};

void PrintTo(const MissingToolCase& row, std::ostream* out) {
    *out << row.name;
}

class SearchPathWithoutTool : public ScratchFolder,
                              public ::testing::WithParamInterface<MissingToolCase> {};

// Beside each row's search path lie a non-executable file and a directory under the tool's name,
// plus an unrelated program, so every row finds nothing.
TEST_P(SearchPathWithoutTool, NamesNoTool) {
    file(folder("plain") / Program(0));                   // not executable
    fs::create_directories(folder("dirs") / Program(0));  // a folder, not a program
    program(folder("bin") / "unrelated-program");
    std::string searchPath = GetParam().searchPath;
    // The search restarts from the front because each replacement changes the string's length.
    for (auto at = searchPath.find('$'); at != std::string::npos; at = searchPath.find('$')) {
        searchPath.replace(at, 1, root().string());
    }

    EXPECT_EQ(SearchPathTool(searchPath).path(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(SearchPaths, SearchPathWithoutTool,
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

}  // namespace
}  // namespace about
