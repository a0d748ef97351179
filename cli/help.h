#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

// The text of --help: the program's, and each command's with its options,
// their defaults and an example whose result is worked out when shown.
std::string GeneralHelp();
std::string CommandHelp(const Command& command);

// An example: its arguments after the program's name as typed in a shell,
// and what it prints; nothing printed for one that writes a file.
struct CommandExample {
    std::string arguments;
    std::string printed;
};

// The command's example.
CommandExample ExampleOf(const Command& command);

// The example of these arguments; for a list, of its lines, one value each.
CommandExample ExampleOf(std::span<const std::string_view> arguments,
                         std::span<const std::string_view> lines = {});
