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

// Why the page shows no result for accepted values: "the result rounds to
// nothing" or "the result lies beyond the range of numbers". `values` are the
// accepted values in the command's order, less the blanks around them; the
// browser page gives its reasons from here too.
std::string_view WhyEmpty(const Command& command, std::span<const std::string_view> values);

// `values` are the command's values in order, as given (blanks around them
// allowed); their count must lie within what the command takes.
Conversion ConvertValues(const Request& request, std::span<const std::string_view> values);
