/*
 * Fills named "{name}" places in a translated pattern and chooses count words.
 */
#include "engine/wording.h"

#include <algorithm>

// Each "{name}" is replaced by the value given for it; an unknown name is kept as written, and an
// opening brace with no closing brace leaves the rest unchanged. For example, "{smallest} to
// {largest}" with 1 and 1000 gives "1 to 1000".
std::string Fill(std::string_view pattern, std::initializer_list<Place> places) {
    std::string filled;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        // If open is npos, this search also gives npos, so the single test below ends the loop for
        // both cases.
        const std::size_t close = pattern.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        filled.append(pattern.substr(0, open));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto place = std::find_if(places.begin(), places.end(),
                                        [name](const Place& given) { return given.first == name; });
        filled.append(place == places.end() ? pattern.substr(open, close - open + 1)
                                            : std::string_view(place->second));
        pattern.remove_prefix(close + 1);
    }
    return filled.append(pattern);
}

// Only a count of exactly 1 takes the singular: 0 and 0.5 take the plural, unlike UnitWord::For.
std::string_view CountWord(double count, std::string_view singular, std::string_view plural) {
    return count == 1 ? singular : plural;
}
