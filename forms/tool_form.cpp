/*
 * Keeps a form's texts and choices as small vectors of name-value pairs searched linearly. Set
 * replaces the value under an existing name or appends a new pair, so each name appears at most
 * once.
 */
#include "forms/tool_form.h"

#include <algorithm>

namespace {

template <typename Entries>
auto Find(Entries& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(),
                        [name](const auto& entry) { return entry.first == name; });
}

template <typename Value>
void Set(std::vector<std::pair<std::string, Value>>& entries, std::string_view name, Value value) {
    const auto found = Find(entries, name);
    if (found == entries.end()) {
        entries.emplace_back(std::string(name), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

}  // namespace

void ToolForm::setText(std::string_view field, std::string text) {
    Set(texts_, field, std::move(text));
}

void ToolForm::choose(std::string_view choice, int index) {
    Set(choices_, choice, index);
}

std::string_view ToolForm::text(std::string_view field) const {
    const auto found = Find(texts_, field);
    // The view points into the stored string, so it stays valid only until the form's texts
    // change.
    return found == texts_.end() ? std::string_view{} : std::string_view(found->second);
}

int ToolForm::choice(std::string_view choice) const {
    const auto found = Find(choices_, choice);
    return found == choices_.end() ? 0 : found->second;
}
