#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// What the browser page hands the core for a page's choices ({"Array":
// Index}) and texts ({"Control": "typed text"}): one flat object whose
// members are texts or whole numbers. A member of any other kind comes as
// an empty text.
using FlatMember = std::variant<std::string, long long>;
using FlatObject = std::map<std::string, FlatMember, std::less<>>;

// A member's text, or its whole number; "" or 0 when it is missing or of the
// other kind.
std::string_view MemberText(const FlatObject& object, std::string_view name);
long long MemberNumber(const FlatObject& object, std::string_view name);
