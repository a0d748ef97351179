#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "engine/conversion_state.h"

// The command line read into what to do:
//   drubin-convert COMMAND [OPTIONS] [VALUE...]
//   drubin-convert COMMAND [OPTIONS] - | --input FILE     (a list, one conversion a line)
//   drubin-convert [COMMAND] --help | --version
// Options and values may come in any order; "--name=value" is "--name value";
// "--" ends the options. A value that starts with "-" and a digit or "."
// ("-2.5") is a value, not an option.

enum class Action { Convert, ConvertList, Help, Version };

struct Request {
    Action action = Action::Help;
    const Command* command = nullptr;  // none for the general help and the version
    Globals choices;                   // the command's options, defaults from the page's entry
    std::array<std::string, kCustomBoxes> customRatios{};
    std::vector<std::string_view> values;  // Convert: as given, not yet judged
    // A tool's options as given, by their place in the command's options; empty
    // for one not given (a switch given holds its flag).
    std::vector<std::string_view> given;
    std::string_view inputFile;  // ConvertList: the file, or "" for standard input
    bool tsv = false;            // ConvertList: the input line before each result
};

struct UsageError {
    std::string message;               // one line, without the program's name
    const Command* command = nullptr;  // the command whose --help may help; none: the general one
};

std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> arguments);

// The choices of a command with no option given: what its page selects on entry.
Globals DefaultChoices(const Command& command);

// A tool's option as given, or its default when it was not.
std::string_view OptionText(const Request& request, std::string_view flag);

// Whether the tool's option was given.
bool IsGiven(const Request& request, std::string_view flag);
