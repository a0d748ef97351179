#include "cli/reference/manual_entries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/help.h"
#include "cli/tool_commands.h"
#include "engine/named_scales.h"
#include "engine/wording.h"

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
        // The tag is the first form alone; the others go before the summary,
        // each on a line of its own.
        if (synopses.size() > 1) {
            entry += ".br\n";
        }
    } else {
        entry += CommandLine(command);
    }
    entry += Roff(Capitalized(Translate(command.summary)));
    if (command.page != nullptr) {
        entry.append("\n").append(
            Roff(Fill(Translate("(page \"{page}\")"),
                      {{"page", std::string(Translate(command.page->tabCaption))}})));
    }
    if (command.tool != nullptr) {
        entry.append("\n").append(
            Roff(Fill(Translate("(Tools menu, \"{tool}\")"),
                      {{"tool", std::string(Translate(command.tool->caption))}})));
    }
    entry += ".\n";
    if (command.tool != nullptr && !command.tool->manual.empty()) {
        entry += Roff(Translate(command.tool->manual)) + "\n";
    }
    for (const ValueSlot& value : command.values) {
        if (const std::string note = ValueNote(value); !note.empty()) {
            entry += Roff(note) + "\n";
        }
    }
    if (command.options.empty()) {
        return entry;
    }
    // Translators: roff; {section} is the title of the section of the scales.
    const std::string seeScales = Fill(Translate("(see\n.BR {section} )."),
                                       {{"section", std::string(Translate(kScalesSection))}});
    entry += ".RS\n";
    for (const CommandOption& option : command.options) {
        entry += ".TP\n" + OptionLine(option) + Roff(Translate(option.meaning));
        entry += option.kind == OptionKind::Scale ? "\n" + seeScales + "\n" : ".\n";
    }
    return entry + ".RE\n";
}

// The examples of the page commands: the arguments and, for a list, its lines.
struct PageExample {
    std::span<const std::string_view> arguments;
    std::span<const std::string_view> lines = {};
};

constexpr std::array<std::string_view, 3> kMetric{"metric", "100", "--feet"};
constexpr std::array<std::string_view, 4> kToScale{"to-scale", "40", "--scale", "HO"};
constexpr std::array<std::string_view, 4> kFeetInches{"feet-inches", "5", "6 1/2", "3/8"};
constexpr std::array<std::string_view, 6> kScaleList{
    "scale-to-scale", "--from-scale", "HO", "--to-scale", "N", "-"};
constexpr std::array<std::string_view, 2> kScaleListLines{"10", "12"};
// One that reads a file of the reader's own, and shows nothing it prints.
constexpr std::array<std::string_view, 6> kToScaleList{"to-scale", "--scale", "1:48",
                                                       "--tsv",    "--input", "plan.txt"};

constexpr std::array kPageExamples{
    PageExample{kMetric},      PageExample{kToScale},
    PageExample{kFeetInches},  PageExample{kScaleList, kScaleListLines},
    PageExample{kToScaleList},
};

// A page example's command line, a list piped in by printf, and the dashes
// that begin an option (or stand for standard input) as roff's minus sign.
std::string PageExampleLine(const PageExample& example, const CommandExample& run) {
    std::string line = "$ ";
    if (!example.lines.empty()) {
        line += "printf '";
        for (const std::string_view value : example.lines) {
            line.append(value).append("\\\\n");
        }
        line += "' | ";
    }
    line += "drubin-convert ";
    bool leading = true;
    for (const char c : run.arguments) {
        if (c == '-' && leading) {
            line += "\\-";
            continue;
        }
        leading = c == ' ';
        line += c;
    }
    return line + "\n";
}

}  // namespace

std::string CommandEntries() {
    std::string entries;
    for (const Command& command : Commands()) {
        entries += CommandEntry(command);
    }
    return entries;
}

std::string ScaleEntries() {
    std::string entries;
    for (const NamedScale& scale : NamedScales()) {
        entries += ".TP\n.BR " + Roff(scale.name) + " \" " + Roff(RatioText(scale.ratio)) + "\"\n" +
                   Roff(Translate(scale.standard)) + "\n";
    }
    return entries;
}

std::string ToolCommandNames() {
    std::vector<std::string_view> names;
    for (const Command& command : Commands()) {
        if (command.tool != nullptr) {
            names.push_back(command.name);
        }
    }
    std::string sentence;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const bool comma = i + 2 < names.size();
        sentence += (comma ? ".BR " : ".B ") + Roff(names[i]) + (comma ? " ,\n" : "\n");
    }
    std::string last = ".B " + Roff(names.back()) + "\n";
    if (names.size() == 1) {
        return last;
    }
    // Translators: roff; {names} ends with a line break, and the word stands
    // on a line of its own.
    return Fill(Translate("{names}and\n{last}"), {{"names", sentence}, {"last", last}});
}

std::string Examples() {
    std::string examples;
    for (const PageExample& example : kPageExamples) {
        const CommandExample run = ExampleOf(example.arguments, example.lines);
        examples += PageExampleLine(example, run) + Roff(run.printed);
    }
    for (const Command& command : Commands()) {
        if (command.tool != nullptr && !command.example.empty()) {
            const CommandExample example = ExampleOf(command);
            examples +=
                "$ drubin-convert " + Roff(example.arguments) + "\n" + Roff(example.printed);
        }
    }
    return examples;
}
