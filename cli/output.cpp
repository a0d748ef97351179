/*
 * Gathers text in a 64 KiB buffer and hands it to write(2) when it would overflow or fills, on
 * Flush and on destruction.
 */
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace {

constexpr std::size_t kBufferSize = std::size_t{64} << 10;

}  // namespace

Output::Output(int fd) : fd_(fd) {
    buffer_.reserve(kBufferSize);
}

Output::~Output() {
    Flush();
}

void Output::Write(std::string_view text) {
    if (buffer_.size() + text.size() > kBufferSize) {
        Flush();
    }
    buffer_.insert(buffer_.end(), text.begin(), text.end());
    if (buffer_.size() >= kBufferSize) {
        Flush();
    }
}

void Output::Flush() {
    std::size_t written = 0;
    // A short write advances the offset and EINTR retries; any other errno is kept, ends this and
    // every later flush, and the unwritten rest is dropped.
    while (writeError_ == 0 && written < buffer_.size()) {
        const ssize_t count = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (count >= 0) {
            written += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            writeError_ = errno;
        }
    }
    buffer_.clear();
}
