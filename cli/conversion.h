#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"

// One conversion as the window makes it: the values are judged first (see
// value_reading.h), then handed to the page's arithmetic as typed texts.
struct Conversion {
    std::string result;   // the result box's text without trailing blanks; empty on a problem
    std::string problem;  // why there is no result, naming the value; empty on success
};

// `values` are the command's values in order, as given (blanks around them
// allowed); their count must lie within what the command takes.
Conversion ConvertValues(const Request& request, std::span<const std::string_view> values);
