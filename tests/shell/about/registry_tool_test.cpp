/*
 * Tests RegistryTool, which finds the system-information program from two registry locations, and
 * GetKeyValue, which reads one value as text, against the in-memory registry. RegistryDesktop ties
 * the tool to that registry and to a set of paths standing in for the file check. Table rows store
 * values under the tool-path key and the tool-folder key, then compare the path found and check
 * that every opened key was closed. Separate tests check the order, root and access of the opens,
 * and that a throwing query reaches StartSysInfo as the unavailable message with the key still
 * closed.
 */
#include "shell/about/registry_tool.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "shell/about/system_information.h"
#include "tests/shell/about/fake_desktop.h"
#include "tests/shell/about/fake_registry.h"

namespace about::testing {
namespace {

namespace desktop = platform::desktop;
using ::testing::TestParamInfo;
using ::testing::ValuesIn;

const std::string kToolPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kToolFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kUnavailable = "System Information Is Unavailable At This Time";

const std::string kToolPath = "C:\\WINDOWS\\system32\\msinfo32.exe";
const std::string kToolFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string kToolInFolder = kToolFolder + "\\MSINFO32.EXE";

// No terminating zero is added, unlike StringValue.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The fake registry with both keys and the files that exist, and the tool
// that looks there.
struct RegistryDesktop {
    FakeRegistry registry;
    std::set<std::string> files;
    // The file check is a lookup in files, so rows decide which paths exist without touching disk;
    // tool is declared last so registry and files already exist when it is built.
    RegistryTool tool{registry, [this](const std::string& path) { return files.contains(path); }};
};

// ---------------------------------------------------------------------------
// The tool's path: which location names it, or none.

struct ToolCase {
    std::string name;
    std::optional<FakeValue> toolPath;    // "PATH" under the first key
    std::optional<FakeValue> toolFolder;  // "MSINFO" under the second key
    std::set<std::string> files;
    std::optional<std::string> expected;
};

const std::string kLongPath = "C:\\" + std::string(1020, 'x');  // 1023 characters

// The PATH value is used whenever it reads as found, even as an empty path, and the folder is used
// only when it does not; an empty folder value is never joined to the file name, as the last row
// shows. The read buffer is 1024 bytes: 1023 characters plus the zero fit, while 1024 characters
// plus the zero make 1025 bytes and fall back to the folder.
const std::vector<ToolCase> kToolCases = {
    // A path read there is taken as it is; its launch tells whether it names a program.
    {"ToolPathNamesToolWithoutFileCheck", StringValue(kToolPath), std::nullopt, {}, kToolPath},
    {"FolderHoldingToolNamesToolInFolder",
     std::nullopt,
     StringValue(kToolFolder),
     {kToolInFolder},
     kToolInFolder},
    {"FolderWithoutToolNamesNone", std::nullopt, StringValue(kToolFolder), {}, std::nullopt},
    {"NeitherLocationNamesNone", std::nullopt, std::nullopt, {}, std::nullopt},
    {"ToolPathWinsOverFolder",
     StringValue(kToolPath),
     StringValue(kToolFolder),
     {kToolInFolder},
     kToolPath},
    {"ToolPathOfAnotherTypeNamesEmptyPath",
     BytesValue(3, {1, 2, 3}),
     StringValue(kToolFolder),
     {kToolInFolder},
     ""},
    {"ToolPathWithoutDataFallsBackToFolder",
     BytesValue(desktop::kTypeString, {}),
     StringValue(kToolFolder),
     {kToolInFolder},
     kToolInFolder},
    {"ToolPathLongerThanBufferFallsBackToFolder",
     StringValue(kLongPath + "y"),
     StringValue(kToolFolder),
     {kToolInFolder},
     kToolInFolder},
    {"ToolPathFillingBufferExactlyNamesTool", StringValue(kLongPath), std::nullopt, {}, kLongPath},
    {"ToolPathWithoutTerminatingZeroKeptWhole",
     BytesValue(desktop::kTypeString, Bytes(kToolPath)),
     std::nullopt,
     {},
     kToolPath},
    {"FolderWithoutDataNamesNone",
     std::nullopt,
     BytesValue(desktop::kTypeString, {}),
     {"\\MSINFO32.EXE"},
     std::nullopt},
};

// Rows show by name in failure messages instead of as raw bytes.
void PrintTo(const ToolCase& row, std::ostream* out) {
    *out << row.name;
}

class RegistryToolTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(RegistryToolTest, NamesToolOrNone) {
    const ToolCase& row = GetParam();
    RegistryDesktop desktop;
    desktop.registry.addKey(kToolPathKey);
    desktop.registry.addKey(kToolFolderKey);
    if (row.toolPath) {
        desktop.registry.setValue(kToolPathKey, "PATH", *row.toolPath);
    }
    if (row.toolFolder) {
        desktop.registry.setValue(kToolFolderKey, "MSINFO", *row.toolFolder);
    }
    desktop.files = row.files;

    EXPECT_EQ(desktop.tool.path(), row.expected);
    // Closed handles must equal opened handles in the same order, so each successful open is
    // closed exactly once and failed opens add nothing.
    EXPECT_EQ(desktop.registry.closedKeys(), desktop.registry.openedKeys());
}

INSTANTIATE_TEST_SUITE_P(Locations, RegistryToolTest, ValuesIn(kToolCases),
                         [](const TestParamInfo<ToolCase>& info) { return info.param.name; });

TEST(RegistryTool, OpensBothLocationsReadOnlyUnderLocalMachineInOrder) {
    RegistryDesktop desktop;

    // With neither key present both opens fail and no path results.
    EXPECT_EQ(desktop.tool.path(), std::nullopt);

    ASSERT_EQ(desktop.registry.opens().size(), 2u);
    const std::vector<std::string> expectedPaths = {kToolPathKey, kToolFolderKey};
    for (std::size_t i = 0; i < expectedPaths.size(); ++i) {
        const FakeRegistry::OpenCall& open = desktop.registry.opens()[i];
        // Every open must use the same root and the same access value, checked as literals and not
        // through named constants.
        EXPECT_EQ(open.root, 0x80000002u);
        EXPECT_EQ(open.path, expectedPaths[i]);
        EXPECT_EQ(open.access, 0x20019u) << "keys are only read";
    }
}

TEST(RegistryTool, KeysThatFailedToOpenAreNotClosed) {
    RegistryDesktop desktop;

    EXPECT_EQ(desktop.tool.path(), std::nullopt);

    // The fake logs every close call, so closing a handle from a failed open would show here.
    EXPECT_TRUE(desktop.registry.closedKeys().empty());
}

TEST(RegistryTool, RegistryFailureShowsMessageAndClosesKey) {
    RegistryDesktop registryDesktop;
    // Only the tool-path key exists and its query throws; StartSysInfo must turn that into the
    // unavailable message, with no launch and the one opened key closed.
    registryDesktop.registry.setValue(kToolPathKey, "PATH", StringValue(kToolPath));
    registryDesktop.registry.failQueriesWith("registry unreadable");
    FakeDesktop desktop;
    desktop.programs = {kToolPath};

    // Uses the fake desktop's launcher and message record with the registry-backed tool.
    StartSysInfo(desktop.services(registryDesktop.tool));

    EXPECT_TRUE(desktop.launches.empty());
    EXPECT_EQ(desktop.messages, std::vector<std::string>{kUnavailable});
    EXPECT_EQ(registryDesktop.registry.openedKeys().size(), 1u);
    EXPECT_TRUE(registryDesktop.registry.allKeysClosed());
}

// ---------------------------------------------------------------------------
// GetKeyValue: what one value reads as.

struct ValueCase {
    std::string name;
    std::optional<FakeValue> stored;  // nullopt: the key exists, the value does not
    std::string before;               // the receiving text on entry
    bool expectedFound;
    std::string expectedText;
};

// 1023 characters plus the terminating zero exactly fill the 1024-byte buffer; one more character
// does not fit.
const std::string kFilledBuffer(1023, 'a');

// String values lose one trailing zero only. Numbers are read as little-endian unsigned integers
// of up to eight bytes, so bytes 02 01 00 00 give 2 + 1×256 = 258. Types 2 and 3 leave the text
// alone but count as found, and anything not found empties the text.
const std::vector<ValueCase> kValueCases = {
    {"StringLosesTerminatingZero", StringValue("C:\\x.exe"), "", true, "C:\\x.exe"},
    {"StringWithoutZeroKeptWhole", BytesValue(desktop::kTypeString, Bytes("abc")), "", true, "abc"},
    {"EmptyString", StringValue(""), "old", true, ""},
    {"StringWithInnerZeroKeepsAllButLastZero",
     BytesValue(desktop::kTypeString, Bytes({"ab\0cd\0", 6})), "", true, std::string("ab\0cd", 5)},
    {"StringFillingBuffer", StringValue(kFilledBuffer), "", true, kFilledBuffer},
    {"StringLongerThanBuffer", StringValue(kFilledBuffer + "b"), "old", false, ""},
    {"NumberFromBytes000102", BytesValue(desktop::kTypeDword, {0x02, 0x01, 0x00, 0x00}), "", true,
     "258"},
    {"NumberZero", BytesValue(desktop::kTypeDword, {0, 0, 0, 0}), "", true, "0"},
    {"NumberLargestUnsigned", BytesValue(desktop::kTypeDword, {0xff, 0xff, 0xff, 0xff}), "", true,
     "4294967295"},
    {"NumberWithTopBitIsNotNegative", BytesValue(desktop::kTypeDword, {0x10, 0, 0, 0x80}), "", true,
     "2147483664"},
    {"NumberOfEightBytes", BytesValue(desktop::kTypeDword, {1, 0, 0, 0, 0, 0, 0, 1}), "", true,
     "72057594037927937"},
    {"NumberTooLongToReadIsNotFound", BytesValue(desktop::kTypeDword, {1, 0, 0, 0, 0, 0, 0, 0, 1}),
     "old", false, ""},
    {"ExpandableStringLeavesTextAlone", BytesValue(2, Bytes({"%SystemRoot%\0", 13})), "kept", true,
     "kept"},
    {"BinaryLeavesTextAlone", BytesValue(3, {1, 2, 3}), "kept", true, "kept"},
    {"NoDataIsNotFound", BytesValue(desktop::kTypeString, {}), "old", false, ""},
    {"MissingValueIsNotFound", std::nullopt, "old", false, ""},
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.name;
}

class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsValue) {
    const ValueCase& row = GetParam();
    FakeRegistry registry;
    registry.addKey(kToolPathKey);
    if (row.stored) {
        registry.setValue(kToolPathKey, "PATH", *row.stored);
    }
    std::string text = row.before;

    const bool found = GetKeyValue(registry, desktop::kLocalMachine, kToolPathKey, "PATH", text);

    EXPECT_EQ(found, row.expectedFound);
    EXPECT_EQ(text, row.expectedText);
    // Each read opens exactly one key and closes it, whether or not the value was found.
    EXPECT_EQ(registry.openedKeys().size(), 1u);
    EXPECT_TRUE(registry.allKeysClosed());
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueTest, ValuesIn(kValueCases),
                         [](const TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(GetKeyValue, MissingKeyIsNotFoundAndNothingIsClosed) {
    FakeRegistry registry;
    std::string text = "old";

    EXPECT_FALSE(GetKeyValue(registry, desktop::kLocalMachine, kToolPathKey, "PATH", text));

    // The text is cleared even though the key never opened.
    EXPECT_EQ(text, "");
    EXPECT_TRUE(registry.closedKeys().empty());
}

TEST(GetKeyValue, KeyUnderAnotherRootIsNotFound) {
    FakeRegistry registry;
    registry.setValue(kToolPathKey, "PATH", StringValue(kToolPath));
    std::string text;

    // The value exists under the local-machine root only, so another root finds nothing.
    EXPECT_FALSE(GetKeyValue(registry, 0x80000001, kToolPathKey, "PATH", text));
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace about::testing
