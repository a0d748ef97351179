#include "cli/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Large enough that a list of short lines costs one read per thousands of lines.
constexpr std::size_t kReadSize = std::size_t{64} << 10;

}  // namespace

LineReader::LineReader(Source source) : source_(std::move(source)), buffer_(kReadSize) {}

std::optional<LineReader::Line> LineReader::TakeLine(std::size_t end, std::size_t next) {
    const std::size_t begin = begin_;
    begin_ = next;
    if (skipping_) {
        skipping_ = false;
        return Line{{}, true};
    }
    if (end - begin > kLongestLine) {
        return Line{{}, true};
    }
    std::string_view text(buffer_.data() + begin, end - begin);
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return Line{text};
}

std::optional<LineReader::Line> LineReader::Next() {
    for (;;) {
        // The bytes before searched_ are known to hold no line end, so a long
        // line that comes a few bytes at a time is searched once, not again
        // with every read.
        const std::size_t from = std::max(begin_, searched_);
        if (const void* newline = std::memchr(buffer_.data() + from, '\n', end_ - from)) {
            const auto end =
                static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data());
            return TakeLine(end, end + 1);
        }
        searched_ = end_;
        if (ended_) {
            if (begin_ == end_ && !skipping_) {
                return std::nullopt;
            }
            return TakeLine(end_, end_);
        }
        if (skipping_ || end_ - begin_ > kLongestLine) {
            // Only the end of the line is still wanted.
            skipping_ = true;
            begin_ = end_ = searched_ = 0;
        }
        Fill();
    }
}

void LineReader::Fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        searched_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const long got = source_(buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
        end_ += static_cast<std::size_t>(got);
        return;
    }
    ended_ = true;
    if (got < 0) {
        readError_ = errno;
    }
}
