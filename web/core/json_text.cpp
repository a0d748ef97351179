/*
 * Writes and reads JSON texts: JsonString quotes a text, JsonList joins already-written items with
 * commas, and ReadFlatObject parses one JSON object into a FlatObject. Reading goes through a
 * single-use Reader that keeps a view of the input and one forward-moving position; Object drives
 * it, taking names with String and values with Member, and any fault ends the whole read with no
 * result. Only string and whole-number values are accepted, strings must be well-formed UTF-8 with
 * valid escapes, and a name given twice or any text after the closing brace fails the read.
 */
#include "web/core/json_text.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// A reader over the text of one JSON value, failing on the first fault.
class Reader {
  public:
    // The reader only views json, so the text must outlive it; position_ starts at 0 and only
    // moves forward.
    explicit Reader(std::string_view json) : json_(json) {}

    std::optional<FlatObject> Object() {
        FlatObject object;
        if (!Take('{')) {
            return std::nullopt;
        }
        // An empty object "{}" is valid, but it too must be the whole input.
        if (Take('}')) {
            return AtEnd() ? std::optional(object) : std::nullopt;
        }
        do {
            std::optional<std::string> name = String();
            if (!name || !Take(':')) {
                return std::nullopt;
            }
            std::optional<JsonMember> value = Member();
            // emplace does nothing for a name already present, so {"a":1,"a":2} is refused rather
            // than keeping either value.
            if (!value || !object.emplace(std::move(*name), std::move(*value)).second) {
                return std::nullopt;
            }
        } while (Take(','));
        // Anything but blanks after the closing brace fails the read: "{} x" gives no object.
        if (!Take('}') || !AtEnd()) {
            return std::nullopt;
        }
        return object;
    }

  private:
    void SkipBlanks() {
        // Only the four blanks JSON allows between tokens are skipped; any other white space is a
        // fault.
        while (position_ < json_.size() && (json_[position_] == ' ' || json_[position_] == '\t' ||
                                            json_[position_] == '\n' || json_[position_] == '\r')) {
            ++position_;
        }
    }

    bool Take(char c) {
        SkipBlanks();
        if (position_ < json_.size() && json_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    bool AtEnd() {
        SkipBlanks();
        return position_ == json_.size();
    }

    std::optional<JsonMember> Member() {
        SkipBlanks();
        // A value that does not start with a quote is read as a whole number, so true, null,
        // arrays and objects fail there, and a fraction fails when the "." is met where a comma or
        // brace must be.
        if (position_ < json_.size() && json_[position_] == '"') {
            std::optional<std::string> text = String();
            if (!text) {
                return std::nullopt;
            }
            return JsonMember(std::move(*text));
        }
        return WholeNumber();
    }

    // -?(0|[1-9][0-9]*), within the range of long long; JSON's fractions and
    // exponents are no choice anyone makes.
    std::optional<JsonMember> WholeNumber() {
        // A minus sign is taken at most once; "-" with no digits after it fails below.
        const bool negative = position_ < json_.size() && json_[position_] == '-';
        position_ += negative ? 1 : 0;
        const std::size_t first = position_;
        constexpr long long kLargest = 999'999'999'999'999;
        long long magnitude = 0;
        while (position_ < json_.size() && json_[position_] >= '0' && json_[position_] <= '9') {
            // Checked before each digit is added: a magnitude of at most 999,999,999,999,999 times
            // ten plus nine stays under 10^16, far inside long long, so sixteen digits pass and a
            // seventeenth fails instead of overflowing.
            if (magnitude > kLargest) {
                return std::nullopt;
            }
            magnitude = magnitude * 10 + (json_[position_] - '0');
            ++position_;
        }
        const std::size_t digits = position_ - first;
        // No digits, or a leading zero before more digits as in "007", is no JSON number; "0" and
        // "-0" both pass and give 0.
        if (digits == 0 || (digits > 1 && json_[first] == '0')) {
            return std::nullopt;
        }
        return JsonMember(negative ? -magnitude : magnitude);
    }

    std::optional<unsigned> HexQuad() {
        // Fewer than four characters left fails before any is read.
        if (json_.size() - position_ < 4) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = json_[position_++];
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        return value;
    }

    // \uXXXX, or a pair of them for a character beyond the first plane.
    std::optional<char32_t> EscapedCharacter() {
        const std::optional<unsigned> first = HexQuad();
        // A low surrogate may not come first.
        if (!first || (*first >= 0xDC00 && *first <= 0xDFFF)) {
            return std::nullopt;
        }
        // A value outside D800–DBFF is a whole character by itself.
        if (*first < 0xD800 || *first > 0xDBFF) {
            return static_cast<char32_t>(*first);
        }
        if (json_.substr(position_, 2) != "\\u") {
            return std::nullopt;
        }
        position_ += 2;
        const std::optional<unsigned> second = HexQuad();
        if (!second || *second < 0xDC00 || *second > 0xDFFF) {
            return std::nullopt;
        }
        return static_cast<char32_t>(0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00));
    }

    static void AppendUtf8(std::string& text, char32_t c) {
        // One to four bytes by the code point's size: U+00E9 is below 0x800 and becomes the two
        // bytes 0xC3 0xA9.
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // The length of the UTF-8 sequence at the reader's position, or 0 when
    // the bytes there are none (an overlong form, a surrogate, beyond U+10FFFF).
    std::size_t Utf8Length() const {
        // Bytes are read as unsigned so the lead and continuation tests compare against 0x80–0xFF
        // as intended.
        const auto byte = [this](std::size_t i) {
            return static_cast<std::uint8_t>(json_[position_ + i]);
        };
        const std::uint8_t lead = byte(0);
        std::size_t length = 0;
        char32_t smallest = 0;
        char32_t c = 0;
        // Only leads C2–F4 start a sequence: C0 and C1 could only make overlong two-byte forms, F5
        // and above lie beyond U+10FFFF, and a continuation byte alone is no lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, smallest = 0x80, c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, smallest = 0x800, c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, smallest = 0x10000, c = lead & 0x07;
        } else {
            return 0;
        }
        // A sequence cut off by the end of the input fails before its bytes are read.
        if (json_.size() - position_ < length) {
            return 0;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                return 0;
            }
            c = (c << 6) | (byte(i) & 0x3F);
        }
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        // smallest rejects overlong forms: E0 80 80 decodes to 0, below 0x800, so it is refused.
        return c < smallest || c > 0x10FFFF || surrogate ? 0 : length;
    }

    std::optional<std::string> String() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string text;
        while (position_ < json_.size()) {
            const char c = json_[position_];
            if (c == '"') {
                ++position_;
                return text;
            }
            // Raw control characters must be escaped inside a JSON string, so a literal tab or
            // newline fails.
            if (static_cast<std::uint8_t>(c) < 0x20) {
                return std::nullopt;
            }
            if (static_cast<std::uint8_t>(c) >= 0x80) {
                const std::size_t length = Utf8Length();
                if (length == 0) {
                    return std::nullopt;
                }
                // A valid multi-byte sequence is copied unchanged, so the result keeps the input's
                // UTF-8.
                text.append(json_.substr(position_, length));
                position_ += length;
                continue;
            }
            ++position_;
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character has no escape to read.
            if (position_ == json_.size()) {
                return std::nullopt;
            }
            const char escape = json_[position_++];
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    text += escape;
                    break;
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u': {
                    const std::optional<char32_t> character = EscapedCharacter();
                    if (!character) {
                        return std::nullopt;
                    }
                    AppendUtf8(text, *character);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        // The input ended before the closing quote.
        return std::nullopt;
    }

    std::string_view json_;
    std::size_t position_ = 0;
};

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    // Only the quote, the backslash and control characters are escaped; every other byte, UTF-8
    // included, is copied as it is.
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

std::optional<FlatObject> ReadFlatObject(std::string_view json) {
    return Reader(json).Object();
}

JsonList& JsonList::add(std::string_view json) {
    // A comma goes before every item but the first; no brackets or braces are written here, and
    // each item must already be JSON.
    text_.append(first_ ? "" : ",").append(json);
    first_ = false;
    return *this;
}

JsonList& JsonList::add(std::string_view name, std::string_view json) {
    // The name is quoted but the value is taken as written JSON, so text() quotes its value first
    // while number() and flag() write bare literals.
    return add(JsonString(name) + ":" + std::string(json));
}

JsonList& JsonList::text(std::string_view name, std::string_view text) {
    return add(name, JsonString(text));
}

JsonList& JsonList::number(std::string_view name, long long value) {
    return add(name, std::to_string(value));
}

JsonList& JsonList::flag(std::string_view name, bool value) {
    return add(name, value ? "true" : "false");
}

// Copies the member's text, so the result does not depend on the object's lifetime; a missing
// member or a number gives an empty text.
std::string MemberText(const FlatObject& object, std::string_view name) {
    const auto member = object.find(name);
    const std::string* text =
        member != object.end() ? std::get_if<std::string>(&member->second) : nullptr;
    return text != nullptr ? *text : std::string();
}

// A missing member or a text member gives 0, the same as a member that holds 0.
long long MemberNumber(const FlatObject& object, std::string_view name) {
    const auto member = object.find(name);
    const long long* number =
        member != object.end() ? std::get_if<long long>(&member->second) : nullptr;
    return number != nullptr ? *number : 0;
}
