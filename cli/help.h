#pragma once

#include <string>

#include "cli/commands.h"

// The text of --help: the program's, and each command's with its options,
// their defaults and an example whose result is worked out when shown.
std::string GeneralHelp();
std::string CommandHelp(const Command& command);
