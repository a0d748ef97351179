#include "cli/help.h"

#include <cctype>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/conversion.h"
#include "cli/tool_commands.h"
#include "engine/named_scales.h"
#include "engine/value_reading.h"

namespace {

constexpr std::string_view kProgram = "drubin-convert";
constexpr std::size_t kCommandColumn = 16;

std::string OptionSynopsis(const CommandOption& option) {
    std::string synopsis(option.flag);
    if (option.kind == OptionKind::Scale) {
        return synopsis.append(" ").append(DefaultText(option)).append("|NAME");
    }
    if (option.kind == OptionKind::Text) {
        return synopsis.append(" ").append(option.valueName);
    }
    if (option.kind == OptionKind::Choice) {
        for (const OptionValue& value : option.values) {
            synopsis.append(&value == &option.values.front() ? " " : "|").append(value.name);
        }
    }
    return synopsis;
}

std::string Argument(std::string_view argument) {
    if (argument.find(' ') == std::string_view::npos) {
        return std::string(argument);
    }
    std::string quoted = "\"";
    return quoted.append(argument).append("\"");
}

// The example as typed, and its result as the program gives it.
std::string Example(const Command& command) {
    const CommandExample example = ExampleOf(command);
    std::string text = "Example:\n  " + std::string(kProgram) + " " + example.arguments + "\n";
    return example.printed.empty() ? text : text.append("  " + example.printed);
}

// The words of text in lines of at most kWidth characters, each line
// indented by `indent` spaces.
std::string Wrapped(std::string_view text, std::size_t indent) {
    constexpr std::size_t kWidth = 78;
    std::string wrapped;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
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
        lineLength += word.size();
    }
    return wrapped + "\n";
}

}  // namespace

CommandExample ExampleOf(const Command& command) {
    std::vector<std::string_view> arguments{command.name};
    arguments.insert(arguments.end(), command.example.begin(), command.example.end());
    CommandExample example;
    bool writesFile = false;
    for (const std::string_view argument : arguments) {
        example.arguments.append(example.arguments.empty() ? "" : " ").append(Argument(argument));
        writesFile = writesFile || argument.starts_with("--output");
    }
    if (!writesFile) {
        const Request request = std::get<Request>(ParseArguments(arguments));
        example.printed = ConvertValues(request, request.values).result + "\n";
    }
    return example;
}

std::string GeneralHelp() {
    std::string text =
        "Usage: drubin-convert COMMAND [OPTIONS] VALUE...\n"
        "       drubin-convert COMMAND [OPTIONS] - | --input FILE\n"
        "Converts lengths, scales, temperatures and weights as the Drubin Converter window\n"
        "does, one value or a whole list; every result reads as the window shows it.\n"
        "\n"
        "Commands:\n";
    for (const Command& command : Commands()) {
        std::string name(command.name);
        name.resize(kCommandColumn, ' ');
        text.append("  ").append(name).append(command.summary).append("\n");
    }
    text.append(
        "\n"
        "A VALUE is a number (\"3\", \"-2.5\", \"1.5E3\"), a fraction (\"3/4\") or a mixed\n"
        "number (\"5 1/2\", in quotes on the command line).\n"
        "\n"
        "Lists: with \"-\" as the only VALUE the list comes from standard input, with\n"
        "--input FILE from that file. Every line is one conversion, its values\n"
        "separated by commas or tabs, and gives one output line; a line that fails\n"
        "gives an empty one and a message on standard error. Blank lines and lines\n"
        "that begin with \"#\" are copied unchanged.\n"
        "  --input FILE   read the list from FILE\n"
        "  --tsv          write the input line, a tab and the result\n"
        "  -h, --help     show this help, or with a COMMAND that command's options\n"
        "  --version      show the version\n"
        "\n"
        "Exit status: 0 when every value converted, 1 when one did not, 2 for a\n"
        "usage error.\n"
        "\n"
        "Run 'drubin-convert COMMAND --help' for the options of a command.\n");
    return text;
}

std::string CommandHelp(const Command& command) {
    const std::string program = std::string(kProgram) + " " + std::string(command.name);
    const std::vector<std::string> usages = command.tool != nullptr
                                                ? QuestionSynopses(command)
                                                : std::vector<std::string>{ValueSynopsis(command)};
    std::string text;
    for (const std::string& values : usages) {
        text.append(text.empty() ? "Usage: " : "       ")
            .append(program)
            .append(" [OPTIONS]")
            .append(values.empty() ? "" : " ")
            .append(values)
            .append("\n");
    }
    if (command.readsLists) {
        text.append("       " + program + " [OPTIONS] - | --input FILE\n");
    }
    if (command.page != nullptr) {
        text.append(Wrapped("Converts " + std::string(command.summary) +
                                ", as the window's page \"" +
                                std::string(command.page->tabCaption) + "\" does.",
                            0));
    } else {
        std::string summary(command.summary);
        summary.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(summary.front())));
        text.append(Wrapped(summary + ".", 0));
    }
    if (command.tool != nullptr && !command.tool->manual.empty()) {
        text.append(Wrapped(command.tool->manual, 0));
    }
    for (const ValueSlot& value : command.values) {
        if (const std::string note = ValueNote(value); !note.empty()) {
            text.append(Wrapped(note, 0));
        }
    }
    text.append("\nOptions (the first value is the default):\n");
    for (const CommandOption& option : command.options) {
        std::string meaning(option.meaning);
        if (option.kind == OptionKind::Scale) {
            meaning += "; NAME is one of " + ScaleNamesList() +
                       " (see drubin-convert scales), or a ratio 1:R with R from " +
                       CustomRatioRange();
        }
        text.append("  " + OptionSynopsis(option) + "\n" + Wrapped(meaning, 6));
    }
    text.append(command.readsLists ? "  --input FILE, --tsv, -h, --help\n" : "  -h, --help\n");
    text.append("      as for every command (see drubin-convert --help)\n");
    return command.example.empty() ? text : text.append("\n").append(Example(command));
}
