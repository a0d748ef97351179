#pragma once

#include <string>

#include "cli/commands.h"

// The text of --help: the program's, and each command's with its options,
// their defaults and an example whose result is worked out when shown.
std::string GeneralHelp();
std::string CommandHelp(const Command& command);

// The command's example: its arguments after the program's name as typed in a
// shell, and what it prints; nothing printed for one that writes a file.
struct CommandExample {
    std::string arguments;
    std::string printed;
};

CommandExample ExampleOf(const Command& command);
