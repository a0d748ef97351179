/*
 * Builds the text of --help: GeneralHelp for the program and CommandHelp for one command, with its
 * usage lines, description, value notes, options and an example. The example's output is not
 * stored. ExampleOf parses the example's arguments with ParseArguments and runs ConvertValues, so
 * what is shown is what the program prints. Padded, Wrapped and UsageLines lay out columns by
 * Width, which counts characters rather than bytes, so translated texts with accented letters
 * still line up.
 */
#include "cli/help.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/conversion.h"
#include "cli/tool_commands.h"
#include "engine/named_scales.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

constexpr std::string_view kProgram = "drubin-convert";
// Command names are padded to this column and general options to kOptionColumn, so their meanings
// start in one column; a name as long as the column gets no padding and runs straight into its
// text.
constexpr std::size_t kCommandColumn = 16;
constexpr std::size_t kOptionColumn = 15;

// The options every command takes, as the general help lists them.
struct GeneralOption {
    std::string_view flags;
    std::string_view meaning;
};

constexpr std::array kGeneralOptions{
    GeneralOption{"--input FILE", N_("read the list from FILE")},
    GeneralOption{"--tsv", N_("write the input line, a tab and the result")},
    GeneralOption{"-h, --help", N_("show this help, or with a COMMAND that command's options")},
    GeneralOption{"--version", N_("show the version")},
};

// The characters of a UTF-8 text, as a terminal takes up columns for them.
std::size_t Width(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a character of two
    // bytes counts 1; a character a terminal shows two columns wide still counts 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// The text with spaces after it up to the column.
std::string Padded(std::string_view text, std::size_t column) {
    std::string padded(text);
    return padded.append(column > Width(text) ? column - Width(text) : 0, ' ');
}

// "Usage: " before the first synopsis, the others under it.
std::string UsageLines(const std::vector<std::string>& synopses) {
    // The label's width, not its byte count, sets the indent of the following lines, so a
    // translated label with multibyte letters still lines the synopses up.
    const std::string label = std::string(Translate("Usage:")) + " ";
    std::string lines;
    for (const std::string& synopsis : synopses) {
        lines.append(lines.empty() ? label : std::string(Width(label), ' '))
            .append(synopsis)
            .append("\n");
    }
    return lines;
}

std::string OptionSynopsis(const CommandOption& option) {
    std::string synopsis(option.flag);
    // A scale shows its default before NAME, e.g. "--scale HO|NAME"; a choice lists every name,
    // the default first, e.g. "--from cm|in"; a switch is the flag alone.
    if (option.kind == OptionKind::Scale) {
        return synopsis.append(" ").append(DefaultText(option)).append("|NAME");
    }
    if (option.kind == OptionKind::Text) {
        return synopsis.append(" ").append(option.valueName);
    }
    if (option.kind == OptionKind::Choice) {
        // Comparing addresses with front() finds the first name, which gets a space before it;
        // every later name gets "|".
        for (const OptionValue& value : option.values) {
            synopsis.append(&value == &option.values.front() ? " " : "|").append(value.name);
        }
    }
    return synopsis;
}

std::string Argument(std::string_view argument) {
    // Only a space leads to quoting, so 5 1/2 is shown as "5 1/2", as a shell needs it; nothing
    // inside is escaped.
    if (argument.find(' ') == std::string_view::npos) {
        return std::string(argument);
    }
    std::string quoted = "\"";
    return quoted.append(argument).append("\"");
}

// The example as typed, and its result as the program gives it.
std::string Example(const Command& command) {
    const CommandExample example = ExampleOf(command);
    std::string text = std::string(Translate("Example:")) + "\n  " + std::string(kProgram) + " " +
                       example.arguments + "\n";
    // An example that writes a file has nothing printed, so only the typed line is shown; printed
    // already ends in a newline.
    return example.printed.empty() ? text : text.append("  " + example.printed);
}

// The words of text in lines of at most kWidth characters, each line
// indented by `indent` spaces.
std::string Wrapped(std::string_view text, std::size_t indent) {
    // The width counts the indent; a word longer than a line is kept whole, on a line of its own.
    constexpr std::size_t kWidth = 78;
    std::string wrapped;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // For the last word, space is npos, so substr takes the rest and the whole text is
        // removed, which ends the loop. Two spaces in a row give an empty word, written as an
        // extra space.
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        // A break comes before a word only when the line already holds something: with a line of
        // 73 characters, a 5-letter word would reach 73 + 1 + 5 = 79 > 78, so it starts the next
        // line.
        if (lineLength > 0 && lineLength + 1 + Width(word) > kWidth) {
            wrapped += "\n";
            lineLength = 0;
        }
        if (lineLength == 0) {
            wrapped.append(indent, ' ');
            lineLength = indent;
        } else {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(word);
        lineLength += Width(word);
    }
    return wrapped + "\n";
}

}  // namespace

CommandExample ExampleOf(std::span<const std::string_view> arguments,
                         std::span<const std::string_view> lines) {
    CommandExample example;
    bool writesFile = false;
    for (const std::string_view argument : arguments) {
        example.arguments.append(example.arguments.empty() ? "" : " ").append(Argument(argument));
        // An argument that begins with --output makes the example write a file, so nothing is
        // converted and printed stays empty.
        writesFile = writesFile || argument.starts_with("--output");
    }
    if (writesFile) {
        return example;
    }
    // std::get throws bad_variant_access when ParseArguments gives anything but a Request, so
    // every example's arguments must parse as a conversion.
    const Request request = std::get<Request>(ParseArguments(arguments));
    // A single conversion prints its result. After it, each of `lines` is converted as a single
    // value on its own line of output; a failed one prints an empty line, as a list does.
    if (request.action != Action::ConvertList) {
        example.printed = ConvertValues(request, request.values).result + "\n";
    }
    for (const std::string_view& line : lines) {
        example.printed += ConvertValues(request, std::span(&line, 1)).result + "\n";
    }
    return example;
}

CommandExample ExampleOf(const Command& command) {
    // The command's name comes first, as ParseArguments expects the word after the program's name.
    std::vector<std::string_view> arguments{command.name};
    arguments.insert(arguments.end(), command.example.begin(), command.example.end());
    return ExampleOf(arguments);
}

std::string GeneralHelp() {
    std::string text = UsageLines({std::string(kProgram) + " COMMAND [OPTIONS] VALUE...",
                                   std::string(kProgram) + " COMMAND [OPTIONS] - | --input FILE"});
    text.append(Translate(
        "Converts lengths, scales, temperatures and weights as the Drubin Converter window\n"
        "does, one value or a whole list; every result reads as the window shows it."));
    text.append("\n\n").append(Translate("Commands:")).append("\n");
    // Every command in the order Commands() gives, its name padded to kCommandColumn and its
    // summary translated.
    for (const Command& command : Commands()) {
        text.append("  ")
            .append(Padded(command.name, kCommandColumn))
            .append(Translate(command.summary))
            .append("\n");
    }
    text.append("\n").append(Translate(
        "A VALUE is a number (\"3\", \"-2.5\", \"1.5E3\"), a fraction (\"3/4\") or a mixed\n"
        "number (\"5 1/2\", in quotes on the command line)."));
    text.append("\n\n").append(
        Translate("Lists: with \"-\" as the only VALUE the list comes from standard input, with\n"
                  "--input FILE from that file. Every line is one conversion, its values\n"
                  "separated by commas or tabs, and gives one output line; a line that fails\n"
                  "gives an empty one and a message on standard error. Blank lines and lines\n"
                  "that begin with \"#\" are copied unchanged."));
    text.append("\n");
    for (const GeneralOption& option : kGeneralOptions) {
        text.append("  ")
            .append(Padded(option.flags, kOptionColumn))
            .append(Translate(option.meaning))
            .append("\n");
    }
    text.append("\n").append(
        Translate("Exit status: 0 when every value converted, 1 when one did not, 2 for a\n"
                  "usage error."));
    text.append("\n\n").append(
        Translate("Run 'drubin-convert COMMAND --help' for the options of a command."));
    return text.append("\n");
}

std::string CommandHelp(const Command& command) {
    const std::string program = std::string(kProgram) + " " + std::string(command.name);
    // A tool's command may take several sets of values, one usage line for each of
    // QuestionSynopses; any other command has one ValueSynopsis. An empty synopsis adds no
    // trailing space.
    const std::vector<std::string> values = command.tool != nullptr
                                                ? QuestionSynopses(command)
                                                : std::vector<std::string>{ValueSynopsis(command)};
    std::vector<std::string> usages;
    // One more than the synopses for the list usage line that a command which reads lists adds.
    usages.reserve(values.size() + 1);
    for (const std::string& synopsis : values) {
        std::string usage = program + " [OPTIONS]";
        usages.push_back(usage.append(synopsis.empty() ? "" : " ").append(synopsis));
    }
    if (command.readsLists) {
        usages.push_back(program + " [OPTIONS] - | --input FILE");
    }
    std::string text = UsageLines(usages);
    const std::string summary(Translate(command.summary));
    // A page's command fits its summary into a sentence naming the page's tab; any other command
    // makes its summary a sentence by adding a period and upper-casing the first byte.
    if (command.page != nullptr) {
        text.append(Wrapped(
            Fill(
                Translate("Converts {summary}, as the window's page \"{page}\" does."),
                {{"summary", summary}, {"page", std::string(Translate(command.page->tabCaption))}}),
            0));
    } else {
        std::string sentence = summary + ".";
        sentence.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
        text.append(Wrapped(sentence, 0));
    }
    if (command.tool != nullptr && !command.tool->manual.empty()) {
        text.append(Wrapped(Translate(command.tool->manual), 0));
    }
    for (const ValueSlot& value : command.values) {
        if (const std::string note = ValueNote(value); !note.empty()) {
            text.append(Wrapped(note, 0));
        }
    }
    text.append("\n").append(Translate("Options (the first value is the default):")).append("\n");
    for (const CommandOption& option : command.options) {
        std::string meaning(Translate(option.meaning));
        // A scale option's meaning is extended with the named scales and the range a custom ratio
        // 1:R may take.
        if (option.kind == OptionKind::Scale) {
            meaning = Fill(
                Translate("{meaning}; NAME is one of {names} (see drubin-convert "
                          "scales), or a ratio 1:R with R from {range}"),
                {{"meaning", meaning}, {"names", ScaleNamesList()}, {"range", CustomRatioRange()}});
        }
        // The synopsis stands on its own line, with the meaning wrapped under it and indented six
        // spaces.
        text.append("  " + OptionSynopsis(option) + "\n" + Wrapped(meaning, 6));
    }
    // The general options are named here without their meanings; --input and --tsv appear only for
    // a command that reads lists.
    text.append(command.readsLists ? "  --input FILE, --tsv, -h, --help\n" : "  -h, --help\n");
    text.append("      ")
        .append(Translate("as for every command (see drubin-convert --help)"))
        .append("\n");
    return command.example.empty() ? text : text.append("\n").append(Example(command));
}
