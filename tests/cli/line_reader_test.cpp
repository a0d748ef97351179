/*
 * Tests LineReader by feeding it text through a source callback that hands out bytes in pieces of
 * 1, 7 or 1 << 20. Each table row must come back as the same lines, once each, whatever the piece
 * size. The rows check that a CR just before LF is dropped, that NUL bytes are kept, and that a
 * line longer than kLongestLine comes back flagged too long rather than as text. A second test
 * checks that a failing read ends the input after the lines already read, and that ReadError keeps
 * its errno.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/line_reader.h"
#include "tests/support/row_name.h"

namespace {

constexpr std::size_t kLongest = LineReader::kLongestLine;
constexpr std::string_view kTooLong = "<too long>";

// The bytes of `input`, handed out at most `chunk` at a time, as a pipe does.
LineReader::Source FromText(const std::string& input, std::size_t chunk) {
    // The lambda holds `input` by reference, so the string must outlive the reader; the tests pass
    // strings from the static table. offset only grows by count, so it never passes input.size(),
    // and once every byte is handed out each call returns 0.
    return [&input, chunk, offset = std::size_t{0}](char* into, std::size_t size) mutable -> long {
        const std::size_t count = std::min({chunk, size, input.size() - offset});
        std::memcpy(into, input.data() + offset, count);
        offset += count;
        return static_cast<long>(count);
    };
}

std::vector<std::string> AllLines(LineReader& reader) {
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) {
        // A flagged line becomes the marker text, so the expected vectors can name it like any
        // other line.
        lines.emplace_back(line->tooLong ? kTooLong : line->text);
    }
    return lines;
}

struct ReaderCase : NamedRow {
    std::string input;
    std::vector<std::string> lines;
};

const std::vector<ReaderCase>& ReaderCases() {
    static const std::vector<ReaderCase> cases{
        {"Empty", "", {}},
        {"OneLine", "3\n", {"3"}},
        {"LastLineWithoutLineEnd", "3\n4", {"3", "4"}},
        {"BlankLinesKept", "\n\n3\n\n", {"", "", "3", ""}},
        {"CarriageReturnsDropped", "3\r\n4\r\n\r\n", {"3", "4", ""}},
        {"LoneCarriageReturnInsideKept", "3\r4\n", {"3\r4"}},
        {"NulBytesKept", std::string("3\0\n4\n", 5), {std::string("3\0", 2), "4"}},
        {"LongestLineKept",
         std::string(kLongest, '7') + "\n1\n",
         {std::string(kLongest, '7'), "1"}},
        {"LongerLineSkipped",
         std::string(kLongest + 1, '7') + "\n1\n",
         {std::string(kTooLong), "1"}},
        {"MegabytesSkipped",
         "1\n" + std::string(5 * kLongest, '7') + "\n2\n",
         {"1", std::string(kTooLong), "2"}},
        {"LongLastLineSkipped",
         "1\n" + std::string(3 * kLongest, '7'),
         {"1", std::string(kTooLong)}},
    };
    return cases;
}

class ReadInChunks : public ::testing::TestWithParam<std::tuple<ReaderCase, std::size_t>> {};

TEST_P(ReadInChunks, GivesEveryLineOnce) {
    const auto& [row, chunk] = GetParam();
    LineReader reader(FromText(row.input, chunk));
    EXPECT_EQ(AllLines(reader), row.lines);
    EXPECT_EQ(reader.ReadError(), 0);
}

// A byte at a time, a few at a time, and more than a whole line at a time.
INSTANTIATE_TEST_SUITE_P(Lines, ReadInChunks,
                         ::testing::Combine(::testing::ValuesIn(ReaderCases()),
                                            ::testing::Values(1, 7, 1 << 20)),
                         [](const auto& info) {
                             // For example, "LongestLineKept_InChunksOf7".
                             return std::get<0>(info.param).name + "_InChunksOf" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(LineReader, ReadErrorEndsTheInputAfterTheLinesRead) {
    int calls = 0;
    LineReader reader([&calls](char* into, std::size_t size) -> long {
        // The first call gives "1\n2\n3" with no final line end, so "3" must still come out after
        // the second call fails with EIO.
        if (calls++ == 0) {
            const std::string_view text = "1\n2\n3";
            std::memcpy(into, text.data(), std::min(size, text.size()));
            return static_cast<long>(text.size());
        }
        errno = EIO;
        return -1;
    });
    EXPECT_EQ(AllLines(reader), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(reader.ReadError(), EIO);
}

}  // namespace
