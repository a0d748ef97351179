#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion_state.h"
#include "forms/page_descriptor.h"
#include "forms/tool_description.h"

// The commands of drubin-convert: one per page of the window, each modeller's
// tool's commands, made from its description, and the list of the scales.
// Every command is seen the same way here: the values it takes, its options
// and what works; the help, the manual page and the completion read that.
// Their texts are the catalogue's, translated where they are shown; their
// names (of commands, options, values and scales) are the same in every
// language.

enum class ValueKind {
    Number,         // a number, fraction or mixed number (see value_reading.h)
    FractionEntry,  // an entry of the fraction list of "Feet and Inches to Metric"
};

struct ValueSlot {
    std::string_view name;  // as the help writes it: "LENGTH", "INCHES"
    ValueKind kind = ValueKind::Number;
};

enum class OptionKind {
    Choice,  // --name VALUE, one of the listed names
    Switch,  // --name alone
    Scale,   // --name NAME: a named scale, or a ratio 1:R
    Text,    // --name VALUE: any text, judged by the command (a file, a speed)
};

// A name on the command line and the option Index of the window it stands for.
struct OptionValue {
    std::string_view name;
    Choice index;
};

struct CommandOption {
    std::string_view flag;  // "--from"
    OptionKind kind;
    Choice Globals::*field;  // the page's choice the option sets; none for a tool's
    // The page's option array, or the tool's choice or field, it stands for.
    std::string_view windowArray;
    // Choice: every name, the default first. Switch: the Index without the
    // flag (the default), then the Index with it. Scale: the default scale.
    std::span<const OptionValue> values;
    std::size_t customBox = 0;     // Scale: which custom ratio box a custom ratio goes to
    std::string_view meaning;      // one line of help, a catalogue's text
    std::string_view valueName{};  // Text: what the value is, as the help writes it ("FILE")
    const ToolOption* toolOption = nullptr;  // a tool's option as its description has it
};

// The default Index of a page's option: what the page shows selected on entry.
Choice DefaultIndex(const CommandOption& option);

// The default of an option as the command line writes it: "cm", "1:22.5", "HO".
std::string_view DefaultText(const CommandOption& option);

inline constexpr std::size_t kMostValues = 3;
inline constexpr std::size_t kCustomBoxes = 2;

// The texts one conversion hands to the page arithmetic: the values in the
// command's order ("" for one left out) and the custom ratio boxes.
struct CommandTexts {
    std::array<std::string_view, kMostValues> values{};
    std::array<std::string_view, kCustomBoxes> customRatios{};
};

// The page arithmetic: the text of the page's result box after Convert.
using ConvertFunction = std::string (*)(const Globals& choices, const CommandTexts& texts);

// The program's own command that is no page and no tool: its lines.
using ListFunction = std::vector<std::string> (*)();

// A command is one of the window's pages (page and convert), one command of a
// modeller's tool (tool and toolCommand), or the program's own list (list).
struct Command {
    std::string_view name;     // "to-scale"
    std::string_view summary;  // one line of help, a catalogue's text
    std::span<const ValueSlot> values;
    std::size_t requiredValues;
    std::span<const CommandOption> options;
    std::span<const std::string_view> example;  // the values and options of an example
    bool readsLists = true;                     // whether it takes "-" and --input FILE
    const PageDescriptor* page = nullptr;
    ConvertFunction convert = nullptr;
    const ToolDescription* tool = nullptr;
    const ToolCommand* toolCommand = nullptr;
    ListFunction list = nullptr;
};

std::span<const Command> Commands();

// The command's values as the help writes them: "FEET [INCHES [FRACTION]]".
std::string ValueSynopsis(const Command& command);

// What the help and the manual say of a value beyond its name, or empty:
// "FRACTION is an entry of the page's fraction list: ...".
std::string ValueNote(const ValueSlot& value);

// The command of that name, or none.
const Command* FindCommand(std::string_view name);
