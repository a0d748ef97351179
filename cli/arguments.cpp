/*
 * Turns the command-line words into a Request or a UsageError. ParseArguments handles the first
 * word: help, version or a command name found through FindCommand. It hands the rest to
 * CommandLine, which reads them once in order. Values are gathered as given, and options go either
 * into the page choices by pointer-to-member or, for a tool, as text into given. SettleValues then
 * chooses between a single conversion and a list, and CheckToolRequest runs last for tools. Errors
 * travel through Fail, which records error_ and returns false, up to Parse, which returns error_.
 * OptionText and IsGiven read a tool's options back by flag.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <optional>

#include "cli/scale_names.h"
#include "cli/tool_commands.h"
#include "cli/usage_messages.h"
#include "engine/named_scales.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

// As the only value, it asks for a list from standard input.
constexpr std::string_view kStandardInput = "-";
// Every argument after it is a value, even "--tsv" or "-x".
constexpr std::string_view kEndOfOptions = "--";

Request Only(Action action) {
    Request request;
    request.action = action;
    return request;
}

Request HelpFor(const Command* command) {
    Request request = Only(Action::Help);
    request.command = command;
    return request;
}

// Only the first argument is checked here by ParseArguments; after a command name, Parse does the
// same check.
bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// "-" alone and negative numbers ("-2.5", "-.5", "-3 1/2") are values.
bool IsOption(std::string_view argument) {
    // Cases: "-" has size 1, so it is a value. "-2.5" and "-.5" have a digit or "." second, so
    // they are values. "--tsv" and "-x" are options.
    if (argument.size() < 2 || argument.front() != '-') {
        return false;
    }
    const char second = argument[1];
    return (second < '0' || second > '9') && second != '.';
}

// With kMetricUnits in its given order this gives "m, cm, mm". For page commands the order is the
// one WithDefaultsFirst made, default first.
std::string NamesOf(const CommandOption& option) {
    std::string names;
    for (const OptionValue& value : option.values) {
        names.append(names.empty() ? "" : ", ").append(value.name);
    }
    return names;
}

std::string TakesNoValue(std::string_view flag) {
    return Fill(Translate("option '{option}' takes no value"), {{"option", std::string(flag)}});
}

std::string NotAScale(std::string_view value, std::string_view flag, std::string_view problem) {
    return Fill(Translate("{value} is not a scale for '{option}': {problem}"),
                {{"value", Quoted(value)},
                 {"option", std::string(flag)},
                 {"problem", std::string(problem)}});
}

std::string NotAValueOf(std::string_view value, const CommandOption& option) {
    return Fill(Translate("{value} is not a value of '{option}' ({names})"),
                {{"value", Quoted(value)},
                 {"option", std::string(option.flag)},
                 {"names", NamesOf(option)}});
}

// Reads the command's options, its values and the list options from the
// arguments after the command's name.
class CommandLine {
  public:
    // The given list is sized to the options so ReadToolOption and OptionText can index it by
    // place. The choices start at the defaults, so an option never given keeps the page's start
    // value. The action stays Convert unless SettleValues turns it into a list.
    CommandLine(const Command& command, std::span<const std::string_view> arguments)
        : command_(command), arguments_(arguments) {
        request_.action = Action::Convert;
        request_.command = &command;
        request_.choices = DefaultChoices(command);
        request_.given.resize(command.options.size());
    }

    // Help and version return at once, dropping what follows. So "to-scale --help --bogus" gives
    // help, while "to-scale --bogus --help" fails on --bogus first.
    std::variant<Request, UsageError> Parse() {
        bool optionsEnded = false;
        for (position_ = 0; position_ < arguments_.size(); ++position_) {
            const std::string_view argument = arguments_[position_];
            if (optionsEnded || !IsOption(argument)) {
                request_.values.push_back(argument);
            } else if (argument == kEndOfOptions) {
                optionsEnded = true;
            } else if (IsHelp(argument)) {
                return HelpFor(&command_);
            } else if (argument == "--version") {
                return Only(Action::Version);
            } else if (!ReadOption(argument)) {
                // A false result means Fail has already set error_.
                return error_;
            }
        }
        // This comes after the loop because it judges the whole set of values and whether --input
        // was seen.
        if (!SettleValues()) {
            return error_;
        }
        if (command_.tool != nullptr) {
            if (std::string problem = CheckToolRequest(request_); !problem.empty()) {
                return UsageError{std::move(problem), &command_};
            }
        }
        return request_;
    }

  private:
    // Always false, so callers can write "return !attached || Fail(...)".
    bool Fail(std::string_view message) {
        error_ = UsageError{std::string(message), &command_};
        return false;
    }

    // The value of the option at position_: after "=" or the next argument.
    std::optional<std::string_view> TakeOptionValue(std::optional<std::string_view> attached) {
        if (attached) {
            return attached;
        }
        if (position_ + 1 >= arguments_.size()) {
            return std::nullopt;
        }
        return arguments_[++position_];
    }

    bool ReadOption(std::string_view argument) {
        // Splits at the first "=". "--as=ft-in" gives flag "--as" and attached "ft-in". With no
        // "=", attached is empty and the flag is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view flag = argument.substr(0, equals);
        const std::optional<std::string_view> attached =
            equals == std::string_view::npos ? std::nullopt
                                             : std::optional(argument.substr(equals + 1));
        if (flag == "--tsv") {
            request_.tsv = true;
            return !attached || Fail(TakesNoValue(flag));
        }
        if (flag == "--input") {
            const auto file = TakeOptionValue(attached);
            if (!file || file->empty()) {
                return Fail(Translate("option '--input' needs a FILE"));
            }
            request_.inputFile = *file;
            // A later --input replaces an earlier file.
            listFromFile_ = true;
            return true;
        }
        for (std::size_t place = 0; place < command_.options.size(); ++place) {
            const CommandOption& option = command_.options[place];
            if (option.flag == flag) {
                // A tool keeps the option's text. A page command turns it into the Index its
                // page's option uses.
                return command_.tool != nullptr ? ReadToolOption(place, attached)
                                                : ReadCommandOption(option, attached);
            }
        }
        return Fail(Fill(Translate("unknown option {option} for {command}"),
                         {{"option", Quoted(flag)}, {"command", std::string(command_.name)}}));
    }

    bool ReadCommandOption(const CommandOption& option, std::optional<std::string_view> attached) {
        if (option.kind == OptionKind::Switch) {
            // A switch picks its second name. After WithDefaultsFirst that is the name that is not
            // the page's default, so at least two names are needed.
            request_.choices.*option.field = option.values[1].index;
            return !attached || Fail(TakesNoValue(option.flag));
        }
        const auto value = TakeOptionValue(attached);
        if (option.kind == OptionKind::Scale) {
            if (!value) {
                return Fail(ValueNeeded(option));
            }
            // ReadScale gives the scale's index and a problem text, which is empty when the scale
            // was read.
            ScaleReading scale = ReadScale(*value);
            if (!scale.problem.empty()) {
                return Fail(NotAScale(*value, option.flag, scale.problem));
            }
            request_.choices.*option.field = scale.index;
            // Each scale option owns one custom box: 0 for --scale and --from-scale, 1 for
            // --to-scale. A repeated option replaces the box's text.
            request_.customRatios[option.customBox] = std::move(scale.customRatio);
            return true;
        }
        if (!value) {
            return Fail(ValueNeeded(option));
        }
        // The match is exact, so "FT" does not name "ft".
        for (const OptionValue& name : option.values) {
            if (name.name == *value) {
                request_.choices.*option.field = name.index;
                return true;
            }
        }
        return Fail(NotAValueOf(*value, option));
    }

    // A tool's option: its text is kept as given, once it is one of its
    // names or a scale.
    bool ReadToolOption(std::size_t place, std::optional<std::string_view> attached) {
        const CommandOption& option = command_.options[place];
        if (option.kind == OptionKind::Switch) {
            request_.given[place] = option.flag;
            return !attached || Fail(TakesNoValue(option.flag));
        }
        const auto value = TakeOptionValue(attached);
        // An empty value is refused because given treats empty text as not given.
        if (!value || value->empty()) {
            return Fail(ValueNeeded(option));
        }
        if (option.kind == OptionKind::Scale) {
            // The scale is read only to reject a bad one; the text is stored as typed.
            const ScaleNameReading scale = ReadScaleName(*value);
            if (!scale.problem.empty()) {
                return Fail(NotAScale(*value, option.flag, scale.problem));
            }
        }
        // A Text option takes any non-empty value.
        if (option.kind == OptionKind::Choice &&
            std::none_of(option.values.begin(), option.values.end(),
                         [&value](const OptionValue& name) { return name.name == *value; })) {
            return Fail(NotAValueOf(*value, option));
        }
        request_.given[place] = *value;
        return true;
    }

    // The option was given without its value.
    static std::string ValueNeeded(const CommandOption& option) {
        const std::string flag(option.flag);
        if (option.kind == OptionKind::Scale) {
            return Fill(Translate("option '{option}' needs a scale: {names} or 1:R"),
                        {{"option", flag}, {"names", ScaleNamesList()}});
        }
        const std::string names =
            option.kind == OptionKind::Text ? std::string(option.valueName) : NamesOf(option);
        return Fill(Translate("option '{option}' needs a value ({names})"),
                    {{"option", flag}, {"names", names}});
    }

    // The checks run in order, so the first failure is the one reported. For example, "--input f
    // 5" fails on the file-and-VALUE rule. "--tsv - 5" is not a list, because "-" is not alone, so
    // it fails on --tsv before the rule that "-" stands alone.
    bool SettleValues() {
        const auto& values = request_.values;
        const bool listFromStandardInput = values.size() == 1 && values[0] == kStandardInput;
        if (listFromFile_ && !values.empty()) {
            return Fail(Translate("--input reads the values from a file: give no VALUE as well"));
        }
        if ((listFromFile_ || listFromStandardInput) && !command_.readsLists) {
            return Fail(Fill(Translate("{command} reads no list"),
                             {{"command", std::string(command_.name)}}));
        }
        if (listFromFile_ || listFromStandardInput) {
            request_.action = Action::ConvertList;
            // For a list only inputFile matters; it stays empty for standard input.
            request_.values.clear();
            return true;
        }
        if (request_.tsv) {
            return Fail(Translate("--tsv is for lists: give '-' or --input FILE"));
        }
        for (const std::string_view value : values) {
            if (value == kStandardInput) {
                return Fail(Translate("'-' reads a list from standard input and stands alone"));
            }
        }
        // This covers a command that takes no values at all, such as "scales".
        if (command_.values.empty() && !values.empty()) {
            return Fail(TakesValues(command_.name, {}));
        }
        // A tool's question says how many values it takes (CheckToolRequest).
        if (command_.tool != nullptr) {
            return true;
        }
        const std::string takes = TakesValues(command_.name, ValueSynopsis(command_));
        // For the feet-and-inches command (3 slots, 1 required), "5 6 1 2" as four arguments is
        // too many. That is why the message suggests quotes.
        if (values.size() < command_.requiredValues) {
            return Fail(MissingValue(takes));
        }
        if (values.size() > command_.values.size()) {
            return Fail(Fill(Translate("too many values: {takes}; put a mixed number in quotes, "
                                       "as in \"5 1/2\""),
                             {{"takes", takes}}));
        }
        return true;
    }

    const Command& command_;
    // The Request's values, given and inputFile are views into these arguments, so it must not
    // outlive the caller's strings.
    std::span<const std::string_view> arguments_;
    std::size_t position_ = 0;
    Request request_;
    bool listFromFile_ = false;
    UsageError error_;  // what Fail() last recorded
};

}  // namespace

// Options with no field (tool options) are skipped. The rest take the first of their names, which
// WithDefaultsFirst put first.
Globals DefaultChoices(const Command& command) {
    Globals choices;
    for (const CommandOption& option : command.options) {
        if (option.field != nullptr) {
            choices.*option.field = DefaultIndex(option);
        }
    }
    return choices;
}

namespace {

// The place of the first option with this flag, or options.size() if none has it.
std::size_t PlaceOf(const Command& command, std::string_view flag) {
    const auto found =
        std::find_if(command.options.begin(), command.options.end(),
                     [flag](const CommandOption& option) { return option.flag == flag; });
    return static_cast<std::size_t>(found - command.options.begin());
}

}  // namespace

// A tool option not given reads as its first name, so a caller always gets text when the option
// has names.
std::string_view OptionText(const Request& request, std::string_view flag) {
    const std::size_t place = PlaceOf(*request.command, flag);
    return request.given[place].empty() ? DefaultText(request.command->options[place])
                                        : request.given[place];
}

bool IsGiven(const Request& request, std::string_view flag) {
    return !request.given[PlaceOf(*request.command, flag)].empty();
}

std::variant<Request, UsageError> ParseArguments(std::span<const std::string_view> arguments) {
    // With no words at all, the error names no command, so the general help applies.
    if (arguments.empty()) {
        return UsageError{std::string(Translate("no command given"))};
    }
    const std::string_view first = arguments.front();
    if (IsHelp(first)) {
        return HelpFor(nullptr);
    }
    if (first == "--version") {
        return Only(Action::Version);
    }
    const Command* command = FindCommand(first);
    if (command == nullptr) {
        // A word starting with "-" and a letter, such as "--bogus", is reported as an option. "-5"
        // is reported as a command.
        return UsageError{
            IsOption(first)
                ? Fill(Translate("unknown option {option}"), {{"option", Quoted(first)}})
                : Fill(Translate("unknown command {command}"), {{"command", Quoted(first)}})};
    }
    return CommandLine(*command, arguments.subspan(1)).Parse();
}
