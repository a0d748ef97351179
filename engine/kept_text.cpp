/*
 * Each distinct text is stored once in a static set, never erased.
 */
#include "engine/kept_text.h"

#include <functional>
#include <set>
#include <utility>

std::string_view KeptText(std::string text) {
    static std::set<std::string, std::less<>> kept;
    return *kept.insert(std::move(text)).first;
}
