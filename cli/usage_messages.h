#pragma once

#include <string>
#include <string_view>

// The usage errors that the page commands and the tools' commands both give,
// each one text of the catalogue, in the current language.

// "metric takes LENGTH"; "scales takes no VALUE" for no values.
std::string TakesValues(std::string_view command, std::string_view values);

// "missing value: metric takes LENGTH"
std::string MissingValue(std::string_view takes);
