#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// How the program's own sentences are made, so that each reads as one whole
// text with places for its values: "{percent} % (1 in {run})" filled with
// {"percent", "2.00"} and {"run", "50.0"}.

using Place = std::pair<std::string_view, std::string>;

// The pattern with each "{name}" replaced by the value of that place; a name
// it has no value for stays as written.
std::string Fill(std::string_view pattern, std::initializer_list<Place> places);

// The word for a count: the singular for exactly 1, the plural for any other
// count ("1 degree", "0 degrees", "2.5 degrees").
std::string_view CountWord(double count, std::string_view singular, std::string_view plural);
