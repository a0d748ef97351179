#pragma once

#include <string_view>
#include <vector>

// Buffered writing to a file descriptor: one write(2) per buffer full, so
// that a list of a million results costs a few hundred system calls.
class Output {
  public:
    explicit Output(int fd);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    void Write(std::string_view text);
    void Flush();

    // The errno of a write that failed; 0 while none did. After a failure
    // nothing more is written.
    int WriteError() const { return writeError_; }

  private:
    int fd_;
    std::vector<char> buffer_;
    int writeError_ = 0;
};
