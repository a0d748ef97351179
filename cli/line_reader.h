#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Reads a list line by line with one buffer that grows only while a line
// does not fit, so that memory does not grow with the number of lines. A line
// ends with "\n" or "\r\n", and the last one may lack it. A line longer than
// kLongestLine is not kept: it is reported as too long and skipped.
class LineReader {
  public:
    // Where the bytes come from, as read(2) works: fills up to `size` bytes
    // and returns how many, 0 at the end of the input, or -1 with errno set.
    using Source = std::function<long(char* into, std::size_t size)>;

    static constexpr std::size_t kLongestLine = std::size_t{1} << 20;

    explicit LineReader(Source source);

    struct Line {
        std::string_view text;  // valid until the next call of Next
        bool tooLong = false;   // the line was longer than kLongestLine; text is empty
    };

    // The next line, or none at the end of the input (or after a read error).
    std::optional<Line> Next();

    // The errno of a read that failed and ended the input; 0 when none failed.
    int ReadError() const { return readError_; }

  private:
    std::optional<Line> TakeLine(std::size_t end, std::size_t next);
    void Fill();

    Source source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;     // the first byte not yet handed out
    std::size_t end_ = 0;       // the end of the bytes read
    std::size_t searched_ = 0;  // where the search for the next line end goes on
    bool ended_ = false;
    bool skipping_ = false;  // within a line that is too long, up to its end
    int readError_ = 0;
};
