#pragma once

#include <string>
#include <string_view>

// A text a user gave, as a message shows it: in double
// quotes, with every byte that is no printable ASCII character (control
// characters, NUL, bytes of UTF-8 or of no encoding at all), and the quote and
// the backslash, written as \xHH, so that a message is one line of plain text.
std::string Quoted(std::string_view text);

// A value as a message shows it: as Quoted, but a long one cut after its first
// 40 characters, followed by "...", so that a line of megabytes gives a short message.
std::string QuotedValue(std::string_view value);
