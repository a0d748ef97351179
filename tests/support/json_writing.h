#pragma once

#include <string>
#include <string_view>

// The little JSON the test dumpers write for the browser tests: nested objects
// and arrays of texts and numbers.

// A text as a JSON string, in double quotes: the quote, the backslash and
// every control character escaped, other bytes (UTF-8) as they are.
std::string JsonString(std::string_view text);

// A JSON object or array written member by member: add() takes JSON as it is.
class JsonList {
  public:
    JsonList(char open, char close) : text_(1, open), close_(close) {}

    JsonList& add(std::string_view json);
    JsonList& add(std::string_view name, std::string_view json);
    JsonList& text(std::string_view name, std::string_view text);
    JsonList& number(std::string_view name, long long value);

    std::string done() const { return text_ + close_; }

  private:
    std::string text_;
    char close_;
    bool first_ = true;
};

inline JsonList JsonObject() {
    return {'{', '}'};
}
inline JsonList JsonArray() {
    return {'[', ']'};
}

// Whether the text is valid UTF-8, as a browser can type it.
bool IsUtf8(std::string_view text);
