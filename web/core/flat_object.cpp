/*
 * Reads single members of a FlatObject; both lookups pass the name as a view through the map's
 * transparent comparator, and MemberText's view points into the object, valid only while that
 * member is unchanged.
 */
#include "web/core/flat_object.h"

std::string_view MemberText(const FlatObject& object, std::string_view name) {
    const auto found = object.find(name);
    const std::string* text =
        found == object.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text == nullptr ? std::string_view{} : std::string_view(*text);
}

long long MemberNumber(const FlatObject& object, std::string_view name) {
    const auto found = object.find(name);
    const long long* number =
        found == object.end() ? nullptr : std::get_if<long long>(&found->second);
    return number == nullptr ? 0 : *number;
}
