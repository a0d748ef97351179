/*
 * Writes the JSON the tests hand to the browser side. JsonString wraps a text in double quotes and
 * escapes it byte by byte. JsonList builds an object or array as one growing string, putting a
 * comma before every member but the first, and done() adds the closing bracket. IsUtf8 walks a
 * text one sequence at a time with Utf8Length and fails at the first byte that starts no valid
 * sequence.
 */
#include "tests/support/json_writing.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// The length of the UTF-8 sequence at the start of `text`; 0 when it is none
// (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8Length(std::string_view text) {
    // Bytes are read as unsigned, so the comparisons with 0x80 and above hold whether char is
    // signed or not; byte(0) needs a non-empty text, which IsUtf8 guarantees.
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be A0 or more, which rules out overlong three-byte forms;
        // after ED it must be 9F or less, which rules out the surrogates U+D800 to U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte must be 90 or more, which rules out overlong four-byte forms;
        // after F4 it must be 8F or less, which caps the code point at U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so byte(1) is read only when the whole sequence is there; a
    // cut-off sequence such as a lone E2 gives 0.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<std::uint8_t>(c) < 0x20) {
            json += "\\u00";
            json += kHexDigits[static_cast<std::uint8_t>(c) >> 4];
            json += kHexDigits[static_cast<std::uint8_t>(c) & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

JsonList& JsonList::add(std::string_view json) {
    // For an array, add("1") and then add("2") leave "[1,2", and done() gives "[1,2]".
    text_.append(first_ ? "" : ",").append(json);
    first_ = false;
    return *this;
}

JsonList& JsonList::add(std::string_view name, std::string_view json) {
    // The name is always quoted and escaped, but the value is taken as JSON just as it is.
    return add(JsonString(name) + ":" + std::string(json));
}

JsonList& JsonList::text(std::string_view name, std::string_view text) {
    return add(name, JsonString(text));
}

JsonList& JsonList::number(std::string_view name, long long value) {
    return add(name, std::to_string(value));
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8Length(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}
