/*
 * Builds one-line, double-quoted renderings of user text for messages: printable ASCII other than
 * the quote and backslash is copied, and every other byte becomes a \xHH escape.
 */
#include "engine/quoted.h"

#include <array>

namespace {

constexpr std::size_t kLongestShown = 40;

// The quote and backslash count as unprintable so that the text cannot close the quotes early or
// be misread as an escape.
bool IsPlainPrintable(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

// The high four bits come first, then the low four: byte 10 is written "\x0A".
void AppendEscaped(std::string& out, char c) {
    constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHexDigits[byte / 16];
    out += kHexDigits[byte % 16];
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (IsPlainPrintable(c)) {
            out += c;
        } else {
            AppendEscaped(out, c);
        }
    }
    return out + "\"";
}

// The cut is made after 40 bytes, and the "..." goes outside the closing quote, so a 41-byte value
// shows its first 40 bytes.
std::string QuotedValue(std::string_view value) {
    if (value.size() <= kLongestShown) {
        return Quoted(value);
    }
    return Quoted(value.substr(0, kLongestShown)) + "...";
}
