/*
 * Turns a tool's description into a command-line command and answers requests with it.
 * ToolCommandOf builds each Command once, keeping its values, option names and options in a static
 * store so the Command can refer into them for the whole run. For a request, Asked picks the
 * question from the asking option given and the `when` conditions, FormOf fills a ToolForm from
 * the given options, and ValuesRead lists the fields that take positional values. CheckToolRequest
 * runs these to reject usage errors before any conversion; AnswerWithTool repeats them for each
 * set of values, fills the fields, asks the tool and writes any figure to --output.
 */
#include "cli/tool_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>

#include "cli/arguments.h"
#include "cli/usage_messages.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/figures/pdf_file.h"
#include "tools/figures/svg_file.h"

namespace {

// The flag of the option ToolCommandOf appends when the command's figure output is not None; its
// text is the file the figure is written to.
constexpr std::string_view kOutput = "--output";

// What a tool's command is made of beyond its description; each stays put
// for the whole run, since the command points into it.
struct CommandParts {
    std::vector<ValueSlot> values;
    // A deque, so adding the name list of the next option leaves the lists already handed to
    // earlier options in place.
    std::deque<std::vector<OptionValue>> names;
    std::vector<CommandOption> options;
};

// A deque for the same reason: each ToolCommandOf call appends one CommandParts, and the parts of
// commands made earlier must not move. As a function-local static it is built on first use and
// outlives every Command.
std::deque<CommandParts>& MadeParts() {
    static std::deque<CommandParts> parts;
    return parts;
}

// PDF is offered only when the tool has a figure whose paper flag is set; otherwise SVG is the
// only format.
bool WritesPdf(const ToolDescription& tool) {
    return tool.figure != nullptr && tool.figure->paper;
}

std::string_view Endings(const ToolDescription& tool) {
    return WritesPdf(tool) ? Translate(".pdf or .svg") : ".svg";
}

// A Choice's names: its own, or the captions of the choice it sets, the one
// chosen at first first.
std::vector<OptionValue> NamesOf(const ToolDescription& tool, const ToolOption& option) {
    std::vector<OptionValue> names;
    for (const OptionName& name : option.names) {
        names.push_back({name.name, static_cast<Choice>(name.index)});
    }
    // The choice is looked up even when the option has names of its own, but is used only when it
    // has none; with neither, the list stays empty.
    const ToolChoice* choice = FindChoice(tool, option.sets);
    if (names.empty() && choice != nullptr) {
        // Captions {"A","B","C"} with start 1 give B→1, A→0, C→2, so values[1] is the first
        // caption that is not the start one, which FormOf's Switch case relies on.
        names.push_back({choice->captions[choice->start], static_cast<Choice>(choice->start)});
        for (int index = 0; index < static_cast<int>(choice->captions.size()); ++index) {
            if (index != choice->start) {
                names.push_back({choice->captions[index], static_cast<Choice>(index)});
            }
        }
    }
    return names;
}

CommandOption OptionOf(const ToolDescription& tool, const ToolOption& option, CommandParts& parts) {
    // Text is the default kind, so a Value option whose field is not a Scale stays Text with no
    // value list.
    CommandOption made{option.flag, OptionKind::Text, nullptr,          option.sets, {},
                       0,           option.meaning,   option.valueName, &option};
    const ToolField* field = FindField(tool, option.sets);
    switch (option.kind) {
        case ToolOptionKind::Choice:
            made.kind = OptionKind::Choice;
            // Kept in parts.names so the list lives as long as the Command that refers to it.
            made.values = parts.names.emplace_back(NamesOf(tool, option));
            break;
        case ToolOptionKind::Switch:
            made.kind = OptionKind::Switch;
            made.values = parts.names.emplace_back(NamesOf(tool, option));
            break;
        case ToolOptionKind::Value:
            if (field != nullptr && field->kind == FieldKind::Scale) {
                made.kind = OptionKind::Scale;
                // One entry: the Scale field's start text, under index 0.
                made.values = parts.names.emplace_back(std::vector<OptionValue>{{field->start, 0}});
            }
            break;
    }
    return made;
}

// ---- The question asked

std::size_t PlaceOf(const Command& command, std::string_view flag) {
    // The index of the option with that flag, or options.size() when no option has it.
    const auto found =
        std::find_if(command.options.begin(), command.options.end(),
                     [flag](const CommandOption& option) { return option.flag == flag; });
    return static_cast<std::size_t>(found - command.options.begin());
}

// "--given=run" holds where --given was given as "run", or is "run" by default.
bool Holds(const Request& request, std::string_view when) {
    // An empty condition always holds; otherwise the text before '=' is the flag and the rest is
    // the value compared with what OptionText gives for it.
    if (when.empty()) {
        return true;
    }
    const std::size_t equals = when.find('=');
    return OptionText(request, when.substr(0, equals)) == when.substr(equals + 1);
}

// The options that ask a question, in the order the command's questions name them.
std::vector<std::string_view> AskingFlags(const ToolCommand& command) {
    std::vector<std::string_view> flags;
    for (const CommandQuestion& question : command.questions) {
        for (const std::string_view flag : question.askedBy) {
            // Each flag is kept once, in first-seen order, though several questions may share it.
            if (std::find(flags.begin(), flags.end(), flag) == flags.end()) {
                flags.push_back(flag);
            }
        }
    }
    return flags;
}

// "a", "a or b", "a, b or c": `last`, N_(" or ") or N_(" and "), joins the
// last two in the current language.
std::string Alternatives(std::span<const std::string_view> words, std::string_view last) {
    std::string joined;
    // For {"a","b","c"} and " or ": i=0 adds "a", i=1 adds ", b", and i=2 adds the translated " or
    // " and then "c"; an empty span gives an empty string.
    for (std::size_t i = 0; i < words.size(); ++i) {
        joined.append(i == 0                  ? std::string_view()
                      : i + 1 == words.size() ? Translate(last)
                                              : ", ")
            .append(words[i]);
    }
    return joined;
}

// The question the options ask: the one of the option that asks one, else
// the first that no option asks; in either case the first whose condition holds.
const CommandQuestion& Asked(const Request& request) {
    const ToolCommand& command = *request.command->toolCommand;
    const std::vector<std::string_view> flags = AskingFlags(command);
    // Only the first given asking flag counts; CheckToolRequest refuses a request that gives two
    // before it calls this.
    const auto given = std::find_if(flags.begin(), flags.end(), [&request](std::string_view flag) {
        return IsGiven(request, flag);
    });
    for (const CommandQuestion& question : command.questions) {
        const bool asked = given == flags.end()
                               ? question.askedBy.empty()
                               : std::find(question.askedBy.begin(), question.askedBy.end(),
                                           *given) != question.askedBy.end();
        if (asked && Holds(request, question.when)) {
            return question;
        }
    }
    // When no question qualifies, the first question is taken.
    return command.questions.front();
}

// The form the options give, before any value.
ToolForm FormOf(const Request& request, const CommandQuestion& question) {
    const Command& command = *request.command;
    ToolForm form = StartForm(*command.tool);
    form.ask(question.question);
    // Options are applied in the command's order, so a later option that sets the same target
    // wins.
    for (std::size_t place = 0; place < command.options.size(); ++place) {
        const CommandOption& option = command.options[place];
        const std::string_view given = request.given[place];
        // An empty given text means the option was not given; an option with no ToolOption sets
        // nothing here.
        if (given.empty() || option.toolOption == nullptr) {
            continue;
        }
        const ToolOption& toolOption = *option.toolOption;
        if (option.kind == OptionKind::Choice || option.kind == OptionKind::Switch) {
            // A Switch sets the second of its values, which NamesOf makes the first caption other
            // than the start one; a Choice sets the value with the given name, and sets nothing
            // when no value has that name.
            const auto name = option.kind == OptionKind::Switch
                                  ? option.values.begin() + 1
                                  : std::find_if(option.values.begin(), option.values.end(),
                                                 [given](const OptionValue& value) {
                                                     return value.name == given;
                                                 });
            if (!toolOption.sets.empty() && name != option.values.end()) {
                form.choose(toolOption.sets, name->index);
            }
        } else {
            form.setText(toolOption.sets, std::string(given));
        }
        // The option's companion choice is made after its own value, whatever that value was.
        if (!toolOption.alsoSets.choice.empty()) {
            form.choose(toolOption.alsoSets.choice, toolOption.alsoSets.index);
        }
    }
    return form;
}

// The fields the question takes as VALUEs, in the command's order.
std::vector<const ToolField*> ValuesRead(const Command& command, const ToolForm& form) {
    std::vector<const ToolField*> fields;
    // The command's value order is kept, so the Nth positional value goes to the Nth field listed
    // here.
    for (const std::string_view control : command.toolCommand->values) {
        if (Reads(*command.tool, form, control)) {
            fields.push_back(FindField(*command.tool, control));
        }
    }
    return fields;
}

std::string Synopsis(const std::vector<const ToolField*>& fields) {
    std::string synopsis;
    for (const ToolField* field : fields) {
        // Fields named DISTANCE and SECONDS give "DISTANCE SECONDS"; no fields give an empty
        // string.
        synopsis.append(synopsis.empty() ? "" : " ").append(field->valueName);
    }
    return synopsis;
}

// The form a question asks with its first option and its condition, before
// any value, as the help shows it.
ToolForm FormShown(const Command& command, const CommandQuestion& question) {
    ToolForm form = StartForm(*command.tool);
    form.ask(question.question);
    // Makes the option's companion choice, then chooses the value named `name` when the option
    // sets a choice.
    const auto apply = [&command, &form](std::string_view flag, std::string_view name) {
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [flag](const CommandOption& o) { return o.flag == flag; });
        if (option == command.options.end() || option->toolOption == nullptr) {
            return;
        }
        const ChoiceIs& also = option->toolOption->alsoSets;
        if (!also.choice.empty()) {
            form.choose(also.choice, also.index);
        }
        for (const OptionValue& value : option->values) {
            if (value.name == name &&
                FindChoice(*command.tool, option->toolOption->sets) != nullptr) {
                form.choose(option->toolOption->sets, value.index);
            }
        }
    };
    if (!question.askedBy.empty()) {
        // An empty name chooses only a value whose name is empty, so the asking option brings its
        // companion choice and at most that value.
        apply(question.askedBy.front(), {});
    }
    if (!question.when.empty()) {
        const std::size_t equals = question.when.find('=');
        // The `when` option's value is chosen as written, e.g. "--given=run" chooses run for
        // --given.
        apply(question.when.substr(0, equals), question.when.substr(equals + 1));
    }
    return form;
}

// What makes the command ask the question, as a message names it: its
// options, each that asks for the same values ("--mph, --kmh or --table"),
// and its condition ("--from cvs") unless that holds with its option not
// given; empty for the question asked with no option.
std::string Condition(const Request& request, const CommandQuestion& asked) {
    const Command& command = *request.command;
    std::string condition;
    if (!asked.askedBy.empty()) {
        const std::string values = Synopsis(ValuesRead(command, FormOf(request, asked)));
        std::vector<std::string_view> flags;
        // Every question with the same `when` whose form reads the same VALUEs adds its asking
        // flags, the asked one included, so --mph, --kmh and --table are named together.
        for (const CommandQuestion& question : command.toolCommand->questions) {
            if (question.when == asked.when &&
                Synopsis(ValuesRead(command, FormOf(request, question))) == values) {
                flags.insert(flags.end(), question.askedBy.begin(), question.askedBy.end());
            }
        }
        // Translators: joins the last two of a list of options.
        condition = Alternatives(flags, N_(" or "));
    }
    if (!asked.when.empty()) {
        const std::size_t equals = asked.when.find('=');
        const std::string_view flag = asked.when.substr(0, equals);
        const std::string_view value = asked.when.substr(equals + 1);
        // The `when` part is named only if its option was given or its value differs from the
        // option's default, so a condition that holds by default stays silent.
        if (IsGiven(request, flag) ||
            value != DefaultText(command.options[PlaceOf(command, flag)])) {
            // When flags are already named, the two parts are joined by the translated template;
            // on its own the part reads like "--from cvs".
            condition = condition.empty() ? std::string(flag).append(" ").append(value)
                                          : Fill(Translate("{options} and {option} {value}"),
                                                 {{"options", condition},
                                                  {"option", std::string(flag)},
                                                  {"value", std::string(value)}});
        }
    }
    return condition;
}

// What the question takes: "speed takes DISTANCE SECONDS", "with --mph,
// --kmh or --table, speed takes DISTANCE alone", "with --from cvs, address
// takes CV17 CV18", "cv29 takes no VALUE".
std::string Takes(const Request& request, const CommandQuestion& asked) {
    const Command& command = *request.command;
    const std::vector<const ToolField*> fields = ValuesRead(command, FormOf(request, asked));
    const std::string condition = Condition(request, asked);
    std::string takes = TakesValues(command.name, Synopsis(fields));
    // An empty condition means the question has no asking option and its `when` is either empty or
    // holds by default without being given.
    if (condition.empty()) {
        return takes;
    }
    // One value where the command's first question takes more.
    const bool alone = fields.size() == 1 && command.requiredValues > 1;
    // requiredValues is the number of VALUEs the first question reads with no options applied, as
    // ToolCommandOf counts it.
    return Fill(
        Translate(alone ? N_("with {condition}, {takes} alone") : N_("with {condition}, {takes}")),
        {{"condition", condition}, {"takes", takes}});
}

// What a question that takes no value takes, and what the questions asked by
// the same options otherwise take: "cv29 takes no VALUE; with --from value,
// cv29 takes CV29".
std::string TakesOtherwise(const Request& request, const CommandQuestion& asked) {
    const Command& command = *request.command;
    std::string takes = Takes(request, asked);
    for (const CommandQuestion& question : command.toolCommand->questions) {
        // Questions are compared by address so the asked one is not repeated; only others asked by
        // exactly the same flags and reading at least one VALUE are added.
        if (&question != &asked && std::ranges::equal(question.askedBy, asked.askedBy) &&
            !ValuesRead(command, FormOf(request, question)).empty()) {
            takes.append("; ").append(Takes(request, question));
        }
    }
    return takes;
}

std::string CountProblem(const Request& request, const CommandQuestion& asked, const ToolForm& form,
                         std::size_t count) {
    const std::vector<const ToolField*> fields = ValuesRead(*request.command, form);
    if (count == fields.size()) {
        return {};
    }
    // With no field to read, a bare "takes no VALUE" would not show what the values were for, so
    // the other questions of the same options are listed too.
    const std::string takes =
        fields.empty() ? TakesOtherwise(request, asked) : Takes(request, asked);
    // Fields DISTANCE and SECONDS with one value give "missing value: speed takes DISTANCE
    // SECONDS"; three values give the too-many text.
    return count < fields.size() ? MissingValue(takes)
                                 : Fill(Translate("too many values: {takes}"), {{"takes", takes}});
}

// Where the question asked with no option reads no list, the conditions of
// those that do: "cv29 reads a list only with --from value".
std::string ListProblem(const Request& request) {
    const Command& command = *request.command;
    std::vector<std::string> conditions;
    for (const CommandQuestion& question : command.toolCommand->questions) {
        // Only questions that read lists and have a non-empty condition are named, and each
        // distinct text only once.
        std::string condition = question.takesLists ? Condition(request, question) : std::string();
        if (!condition.empty() &&
            std::find(conditions.begin(), conditions.end(), condition) == conditions.end()) {
            conditions.push_back(std::move(condition));
        }
    }
    const std::vector<std::string_view> words(conditions.begin(), conditions.end());
    return Fill(
        Translate("{command} reads a list only with {conditions}"),
        {{"command", std::string(command.name)}, {"conditions", Alternatives(words, N_(" or "))}});
}

// "'--clearance' goes with --thickness"; `last` as Alternatives takes it.
std::string GoesWith(std::string_view flag, std::span<const std::string_view> with,
                     std::string_view last) {
    return Fill(Translate("'{option}' goes with {options}"),
                {{"option", std::string(flag)}, {"options", Alternatives(with, last)}});
}

// An option that makes a choice goes with the options that set the fields
// read only while that choice holds: --clearance with --thickness.
std::string PartnerProblem(const Request& request, const ToolForm& form) {
    const Command& command = *request.command;
    for (const CommandOption& given : command.options) {
        // Only given options that carry a companion choice can need partners.
        if (given.toolOption == nullptr || given.toolOption->alsoSets.choice.empty() ||
            !IsGiven(request, given.flag)) {
            continue;
        }
        const ChoiceIs& made = given.toolOption->alsoSets;
        std::vector<std::string_view> missing;
        for (const CommandOption& partner : command.options) {
            const ToolField* field = partner.toolOption == nullptr
                                         ? nullptr
                                         : FindField(*command.tool, partner.toolOption->sets);
            // A partner is an option whose field exists only while that companion choice holds, is
            // read in the current form and was not given.
            if (field != nullptr && field->onlyWhile.choice == made.choice &&
                field->onlyWhile.index == made.index &&
                Reads(*command.tool, form, field->control) && !IsGiven(request, partner.flag)) {
                missing.push_back(partner.flag);
            }
        }
        // The first given option that lacks partners is reported, with all of its missing partners
        // joined by " and ".
        if (!missing.empty()) {
            // Translators: joins the last two of a list of options.
            return GoesWith(given.flag, missing, N_(" and "));
        }
    }
    return {};
}

// ---- Files

enum class FigureFormat { Pdf, Svg };

std::optional<FigureFormat> FormatOf(const ToolDescription& tool, std::string_view file) {
    const auto endsWith = [file](std::string_view ending) {
        // The name must be longer than the ending, so ".svg" alone is not a file name; the name's
        // letters are lowercased before comparing, so "Plan.SVG" counts as SVG.
        return file.size() > ending.size() &&
               std::equal(
                   ending.begin(), ending.end(), file.end() - ending.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    // A .pdf name is refused for a tool that cannot write PDF.
    if (WritesPdf(tool) && endsWith(".pdf")) {
        return FigureFormat::Pdf;
    }
    if (endsWith(".svg")) {
        return FigureFormat::Svg;
    }
    return std::nullopt;
}

// Writes the whole content to the file, created or emptied first; the
// reason when that fails.
std::string WriteFile(std::string_view file, std::string_view content) {
    const int fd =
        ::open(std::string(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return std::strerror(errno);
    }
    // write may take fewer bytes than asked, so the loop moves past what was written until nothing
    // is left; on EINTR the same bytes are tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            // errno is saved before close, which could overwrite it.
            const int error = errno;
            ::close(fd);
            return std::strerror(error);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // A failure reported only by close still counts as a failed write.
    return ::close(fd) == 0 ? std::string() : std::strerror(errno);
}

std::string WriteFigure(const ToolDescription& tool, const Figure& figure, std::string_view file) {
    // Any name that is not .pdf is drawn as SVG, including one that FormatOf rejects;
    // CheckToolRequest refuses such names first.
    const std::optional<std::string> content =
        FormatOf(tool, file) == FigureFormat::Pdf ? SheetPdf(figure) : SheetSvg(figure);
    // An empty optional means the figure could not be drawn in that format.
    if (!content) {
        return std::string(Translate("cannot draw the figure"));
    }
    if (const std::string problem = WriteFile(file, *content); !problem.empty()) {
        return QuotedValue(file) + ": " + problem;
    }
    return {};
}

}  // namespace

Command ToolCommandOf(const ToolDescription& tool, const ToolCommand& command) {
    // Each call appends new parts, so making the same command twice stores it twice.
    CommandParts& parts = MadeParts().emplace_back();
    for (const std::string_view control : command.values) {
        // Every control in command.values must name a field, since FindField's result is
        // dereferenced.
        parts.values.push_back({FindField(tool, control)->valueName});
    }
    for (const ToolOption& option : command.options) {
        parts.options.push_back(OptionOf(tool, option, parts));
    }
    if (command.figure != FigureOutput::None) {
        // --output is appended after the tool's own options, so it is always last in the option
        // list.
        parts.options.push_back(
            {kOutput,
             OptionKind::Text,
             nullptr,
             {},
             {},
             0,
             WritesPdf(tool)
                 ? N_("the file to write; its name ends in .pdf or .svg, which says the format")
                 : N_("the file to write the drawing to; its name ends in .svg"),
             "FILE"});
    }
    ToolForm first = StartForm(tool);
    first.ask(command.questions.front().question);
    // The VALUEs read by the first question with no options given; Takes compares against this
    // count for "alone".
    const std::size_t required = static_cast<std::size_t>(
        std::count_if(command.values.begin(), command.values.end(),
                      [&](std::string_view control) { return Reads(tool, first, control); }));
    const bool readsLists =
        std::any_of(command.questions.begin(), command.questions.end(),
                    [](const CommandQuestion& question) { return question.takesLists; });
    Command made{command.name,  command.summary, parts.values, required,
                 parts.options, command.example, readsLists};
    // These are set after construction; Asked, FormOf and the checks reach the tool and its
    // description through these two pointers.
    made.tool = &tool;
    made.toolCommand = &command;
    return made;
}

std::vector<std::string> QuestionSynopses(const Command& command) {
    std::vector<std::string> synopses;
    for (const CommandQuestion& question : command.toolCommand->questions) {
        std::string asking;
        for (const std::string_view flag : question.askedBy) {
            // Each asking flag must be one of the command's options, since the option found is
            // dereferenced.
            const auto option =
                std::find_if(command.options.begin(), command.options.end(),
                             [flag](const CommandOption& o) { return o.flag == flag; });
            asking.append(asking.empty() ? "" : "|").append(flag);
            // A Choice flag lists its names, a Switch stands alone, and any other kind adds its
            // VALUE name, as in "--mph V|--kmh V".
            if (option->kind == OptionKind::Choice) {
                asking.append(" ");
                for (const OptionValue& value : option->values) {
                    asking.append(&value == &option->values.front() ? "" : "|").append(value.name);
                }
            } else if (option->kind != OptionKind::Switch) {
                asking.append(" ").append(option->valueName);
            }
        }
        if (!question.when.empty()) {
            const std::size_t equals = question.when.find('=');
            const std::string_view flag = question.when.substr(0, equals);
            const auto option =
                std::find_if(command.options.begin(), command.options.end(),
                             [flag](const CommandOption& o) { return o.flag == flag; });
            // The condition is shown only when its value differs from the option's default.
            if (question.when.substr(equals + 1) != DefaultText(*option)) {
                asking.append(asking.empty() ? "" : " ")
                    .append(flag)
                    .append(" ")
                    .append(question.when.substr(equals + 1));
            }
        }
        // FormShown is used rather than FormOf because help has no request, so the form comes from
        // the question's own options.
        const std::string values = Synopsis(ValuesRead(command, FormShown(command, question)));
        // A space goes between the two parts only when both are non-empty; a question with neither
        // gives an empty line.
        synopses.push_back(asking.append(asking.empty() || values.empty() ? "" : " ").append(values));
    }
    return synopses;
}

std::string CheckToolRequest(const Request& request) {
    const Command& command = *request.command;
    const ToolDescription& tool = *command.tool;
    const std::vector<std::string_view> flags = AskingFlags(*command.toolCommand);
    // Two asking options would ask two questions; this is checked first because Asked uses only
    // the first one given.
    if (std::count_if(flags.begin(), flags.end(),
                      [&request](std::string_view flag) { return IsGiven(request, flag); }) > 1) {
        return Fill(Translate("give one of {options}"),
                    {{"options", Alternatives(flags, N_(" and "))}});
    }
    const CommandQuestion& asked = Asked(request);
    // An option that only picks among questions goes with those it picks among.
    for (const CommandOption& option : command.options) {
        std::vector<std::string_view> with;
        bool forAsked = false;
        for (const CommandQuestion& question : command.toolCommand->questions) {
            // Collects the asking flags of every question whose `when` names this option, e.g.
            // "--given=run" for --given, and notes whether the asked question is among them.
            if (!question.when.empty() &&
                question.when.starts_with(std::string(option.flag) + "=")) {
                for (const std::string_view flag : question.askedBy) {
                    if (std::find(with.begin(), with.end(), flag) == with.end()) {
                        with.push_back(flag);
                    }
                }
                forAsked = forAsked || &question == &asked;
            }
        }
        // Giving such an option while a question it does not condition is asked is a usage error,
        // e.g. "'--given' goes with --percent or --one-in".
        if (!with.empty() && !forAsked && IsGiven(request, option.flag)) {
            return GoesWith(option.flag, with, N_(" or "));
        }
    }
    const ToolForm form = FormOf(request, asked);
    if (std::string problem = PartnerProblem(request, form); !problem.empty()) {
        return problem;
    }
    const bool output =
        command.toolCommand->figure != FigureOutput::None && IsGiven(request, kOutput);
    // Only Required output must be given.
    if (command.toolCommand->figure == FigureOutput::Required && !output) {
        return Fill(
            Translate(WritesPdf(tool) ? N_("{command} needs --output FILE.pdf or --output FILE.svg")
                                      : N_("{command} needs --output FILE.svg")),
            {{"command", std::string(command.name)}});
    }
    if (output && !FormatOf(tool, OptionText(request, kOutput))) {
        return Fill(Translate("{file} is not a file for '--output': its name ends in {endings}"),
                    {{"file", Quoted(OptionText(request, kOutput))},
                     {"endings", std::string(Endings(tool))}});
    }
    // A list makes many conversions, and one --output file can take the figure of only one.
    if (request.action == Action::ConvertList) {
        if (output) {
            return std::string(
                Translate("--output writes the figure of one conversion, not of a list"));
        }
        if (!asked.takesLists) {
            // With no asking option, the message names the conditions under which the command
            // reads lists; otherwise it names the option that prevents it.
            return asked.askedBy.empty()
                       ? ListProblem(request)
                       : Fill(Translate("{option} takes one {values}, not a list"),
                              {{"option", std::string(asked.askedBy.front())},
                               {"values", Synopsis(ValuesRead(*request.command, form))}});
        }
    }
    // For a list, AnswerWithTool checks the count of each line instead.
    if (request.action == Action::Convert) {
        return CountProblem(request, asked, form, request.values.size());
    }
    return {};
}

ToolLines AnswerWithTool(const Request& request, std::span<const std::string_view> values) {
    const Command& command = *request.command;
    const CommandQuestion& asked = Asked(request);
    // Asked and the form are worked out again on each call from the same request, so every line of
    // a list gets the same question.
    ToolForm form = FormOf(request, asked);
    // The count is checked here as well, since list lines reach this point without
    // CheckToolRequest's count check.
    if (std::string problem = CountProblem(request, asked, form, values.size()); !problem.empty()) {
        return {{}, std::move(problem)};
    }
    const std::vector<const ToolField*> fields = ValuesRead(*request.command, form);
    // values[i] goes to the i-th field read, in the order ValuesRead keeps.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        form.setText(fields[i]->control, std::string(values[i]));
    }
    // The form is moved in; a problem from AnswerOf comes back with no lines.
    ToolAnswer answer = AnswerOf(*command.tool, std::move(form));
    if (!answer.problem.empty()) {
        return {{}, std::move(answer.problem)};
    }
    if (command.toolCommand->figure != FigureOutput::None && IsGiven(request, kOutput)) {
        // --output was given but these values give no figure, which is an error rather than a
        // silent skip.
        if (!answer.figure) {
            return {{}, std::string(Translate("there is no figure to write for these values"))};
        }
        if (std::string problem =
                WriteFigure(*command.tool, *answer.figure, OptionText(request, kOutput));
            !problem.empty()) {
            // A write failure drops the lines along with it.
            return {{}, std::move(problem)};
        }
    }
    return {std::move(answer.lines), {}};
}
