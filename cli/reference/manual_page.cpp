#include "cli/reference/manual_page.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/help.h"
#include "cli/reference/fill_template.h"
#include "cli/tool_commands.h"
#include "engine/named_scales.h"
#include "engine/value_reading.h"

namespace {

// Text for roff: a backslash doubled, a hyphen as the minus sign that
// options are typed with, and a line start that roff would take as a request
// made plain.
std::string Roff(std::string_view text) {
    std::string roff;
    for (const char c : text) {
        if (c == '\\') {
            roff += "\\e";
        } else if (c == '-') {
            roff += "\\-";
        } else {
            roff += c;
        }
    }
    if (roff.starts_with('.') || roff.starts_with('\'')) {
        roff.insert(0, "\\&");
    }
    return roff;
}

std::string Capitalized(std::string_view text) {
    std::string capitalized(text);
    if (!capitalized.empty()) {
        capitalized.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(capitalized.front())));
    }
    return capitalized;
}

// .BI "name " FIRST " \fR[\fISECOND\fR]": the command bold, its values
// italic, the optional ones in brackets.
std::string CommandLine(const Command& command) {
    std::string line = ".BI \"" + Roff(command.name) + " \"";
    std::string optional;
    for (std::size_t i = 0; i < command.values.size(); ++i) {
        const std::string name = Roff(command.values[i].name);
        if (i == 0) {
            line += " " + name;
        } else if (i < command.requiredValues) {
            line += " \" \" " + name;
        } else {
            optional += (i == command.requiredValues ? " \\fR[\\fI" : "\\fR [\\fI") + name;
        }
    }
    if (!optional.empty()) {
        line += " \"" + optional + "\\fR" +
                std::string(command.values.size() - command.requiredValues, ']') + "\"";
    }
    return line + "\n";
}

std::string OptionLine(const CommandOption& option) {
    const std::string flag = Roff(option.flag);
    switch (option.kind) {
        case OptionKind::Switch:
            return ".B " + flag + "\n";
        case OptionKind::Text:
            return ".BI \"" + flag + " \" " + Roff(option.valueName) + "\n";
        case OptionKind::Scale:
            return ".BR " + flag + " \" " + Roff(DefaultText(option)) + "|\\fINAME\\fR\"\n";
        case OptionKind::Choice:
            break;
    }
    std::string names;
    for (const OptionValue& value : option.values) {
        names.append(names.empty() ? "" : "|").append(Roff(value.name));
    }
    return ".BR " + flag + " \" " + names + "\"\n";
}

// A metavariable such as DISTANCE or CV17, set in italics.
bool IsValueName(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A usage line of one of a tool's questions: the command, its options and
// their names bold, the values italic, as .BI alternates them.
std::string UsageLine(std::string_view name, std::string_view synopsis) {
    std::vector<std::pair<std::string, bool>> runs{{Roff(name), false}};  // text, italic
    const auto add = [&runs](const std::string& text, bool italic) {
        if (runs.back().second == italic) {
            runs.back().first += text;
        } else {
            runs.emplace_back(text, italic);
        }
    };
    for (std::size_t at = 0; at < synopsis.size();) {
        const std::size_t end = std::min(synopsis.find_first_of(" |", at), synopsis.size());
        if (end == at) {
            add(std::string(1, synopsis[at++]), false);
            continue;
        }
        const std::string_view word = synopsis.substr(at, end - at);
        add(Roff(word), IsValueName(word));
        at = end;
    }
    std::string line = ".BI";
    for (const auto& [text, italic] : runs) {
        line += " \"" + text + "\"";
    }
    return line + "\n";
}

std::string CommandEntry(const Command& command) {
    std::string entry = ".TP\n";
    if (command.tool != nullptr) {
        const std::vector<std::string> synopses = QuestionSynopses(command);
        for (const std::string& synopsis : synopses) {
            entry += (&synopsis == &synopses.front() ? "" : ".br\n") +
                     UsageLine(std::string(command.name) + " ", synopsis);
        }
    } else {
        entry += CommandLine(command);
    }
    entry += Roff(Capitalized(command.summary));
    if (command.page != nullptr) {
        entry += "\n(page \"" + Roff(command.page->tabCaption) + "\")";
    }
    if (command.tool != nullptr) {
        entry += "\n(Tools menu, \"" + Roff(command.tool->caption) + "\")";
    }
    entry += ".\n";
    if (command.tool != nullptr && !command.tool->manual.empty()) {
        entry += Roff(command.tool->manual) + "\n";
    }
    for (const ValueSlot& value : command.values) {
        if (const std::string note = ValueNote(value); !note.empty()) {
            entry += Roff(note) + "\n";
        }
    }
    if (command.options.empty()) {
        return entry;
    }
    entry += ".RS\n";
    for (const CommandOption& option : command.options) {
        entry += ".TP\n" + OptionLine(option) + Roff(option.meaning);
        entry += option.kind == OptionKind::Scale ? "\n(see\n.BR SCALES ).\n" : ".\n";
    }
    return entry + ".RE\n";
}

std::string ScaleEntries() {
    std::string entries;
    for (const NamedScale& scale : NamedScales()) {
        entries += ".TP\n.BR " + Roff(scale.name) + " \" " + Roff(RatioText(scale.ratio)) + "\"\n" +
                   Roff(scale.standard) + "\n";
    }
    return entries;
}

// The tools' commands as a sentence names them: ".BR speed ,\n.B rule\nand\n.B grade\n".
std::string ToolCommandNames() {
    std::vector<std::string_view> names;
    for (const Command& command : Commands()) {
        if (command.tool != nullptr) {
            names.push_back(command.name);
        }
    }
    std::string sentence;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool comma = i + 2 < names.size();
        sentence += (comma ? ".BR " : ".B ") + Roff(names[i]) + (comma ? " ,\n" : "\n");
        sentence += i + 2 == names.size() ? "and\n" : "";
    }
    return sentence;
}

// Each tool command's example and what it prints.
std::string ToolExamples() {
    std::string examples;
    for (const Command& command : Commands()) {
        if (command.tool != nullptr && !command.example.empty()) {
            const CommandExample example = ExampleOf(command);
            examples +=
                "$ drubin-convert " + Roff(example.arguments) + "\n" + Roff(example.printed);
        }
    }
    return examples;
}

}  // namespace

std::string ManualPage(std::string_view manualTemplate) {
    std::string commands;
    for (const Command& command : Commands()) {
        commands += CommandEntry(command);
    }
    return FillTemplate(manualTemplate, {{"PROJECT_VERSION", DRUBIN_PROJECT_VERSION},
                                         {"COMMANDS", commands},
                                         {"TOOL_COMMANDS", ToolCommandNames()},
                                         {"TOOL_EXAMPLES", ToolExamples()},
                                         {"SCALES", ScaleEntries()},
                                         {"CUSTOM_RATIOS", CustomRatioRange()}});
}
