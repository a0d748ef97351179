#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The template with every "@NAME@" of the list replaced by its text; a
// placeholder the template lacks is an error, so that none is forgotten.
std::string FillTemplate(std::string_view text,
                         const std::vector<std::pair<std::string_view, std::string>>& fills);
