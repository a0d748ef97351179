#pragma once

#include <span>
#include <string_view>

// The whole program: reads the arguments, converts, writes the results to
// standard output and the messages to standard error, and returns the exit
// status: 0 when everything converted, 1 when a value (or the list's file)
// failed, 2 for a usage error.
int RunDrubinConvert(std::span<const std::string_view> arguments);
