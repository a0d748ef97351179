/*
 * Replaces, in list order, the first occurrence of each @NAME@ in a copy of the template; a second
 * occurrence of the same placeholder stays, and a fill is searched by the later names.
 */
#include "cli/reference/fill_template.h"

#include <stdexcept>

std::string FillTemplate(std::string_view text,
                         const std::vector<std::pair<std::string_view, std::string>>& fills) {
    std::string filled(text);
    for (const auto& [name, fill] : fills) {
        std::string placeholder(1, '@');
        placeholder.append(name).push_back('@');
        const std::size_t at = filled.find(placeholder);
        if (at == std::string::npos) {
            throw std::runtime_error("the template lacks " + placeholder);
        }
        filled.replace(at, placeholder.size(), fill);
    }
    return filled;
}
