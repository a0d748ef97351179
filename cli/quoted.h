#pragma once

#include <string>
#include <string_view>

// A text from the input as a message shows it: in double quotes, every byte
// that is no printable ASCII character (control characters, NUL, bytes of
// UTF-8 or of no encoding at all) written as \xHH, and a long text cut after
// its first 40 characters with "..." so that a line of megabytes gives a
// message of one line.
std::string Quoted(std::string_view text);
