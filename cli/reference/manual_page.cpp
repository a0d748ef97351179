#include "cli/reference/manual_page.h"

#include <cctype>

#include "cli/commands.h"
#include "cli/reference/fill_template.h"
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

std::string CommandEntry(const Command& command) {
    std::string entry = ".TP\n" + CommandLine(command) + Roff(Capitalized(command.summary));
    if (!command.pageTitle.empty()) {
        entry += "\n(page \"" + Roff(command.pageTitle) + "\")";
    }
    entry += ".\n";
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

}  // namespace

std::string ManualPage(std::string_view manualTemplate) {
    std::string commands;
    for (const Command& command : Commands()) {
        commands += CommandEntry(command);
    }
    return FillTemplate(manualTemplate, {{"PROJECT_VERSION", DRUBIN_PROJECT_VERSION},
                                         {"COMMANDS", commands},
                                         {"SCALES", ScaleEntries()},
                                         {"CUSTOM_RATIOS", CustomRatioRange()}});
}
