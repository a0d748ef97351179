#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The little JSON the browser page and the core exchange: the core writes
// nested objects and arrays of texts and numbers, and reads one flat object
// whose members are texts or whole numbers.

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
    JsonList& flag(std::string_view name, bool value);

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

// A member of a flat object: a text or a whole number.
using JsonMember = std::variant<std::string, long long>;
using FlatObject = std::map<std::string, JsonMember, std::less<>>;

// A member of a flat object: its text, or its whole number; "" or 0 when it
// is missing or of the other kind.
std::string MemberText(const FlatObject& object, std::string_view name);
long long MemberNumber(const FlatObject& object, std::string_view name);

// `json` read as one object {"name": "text" | whole number, ...}; none when it
// is anything else (another kind of value, a fraction, a bad escape, a text
// that is no valid UTF-8, or a name given twice).
std::optional<FlatObject> ReadFlatObject(std::string_view json);
