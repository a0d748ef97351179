// Every tool's table of cases on the command line: each case as a user types
// it, the question asked by its option, the values in their places, and only
// the options whose choice differs from the default; the lines printed, the
// message of a refusal, or the figure written with --output. The program
// runs for a user of the case's language; the German table's too.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/tool_description.h"
#include "tests/cases/tool_case.h"
#include "tests/cli/converter_run.h"
#include "tests/support/row_name.h"
#include "tools/tool_list.h"

namespace {

// The status a refused case must end with; a case without a problem message must end with 0.
constexpr int kFailed = 1;

// Builds the form the case describes as the tool's page would be filled: start state, then the
// case's question, then its texts, then its choices.
ToolForm FormOf(const ToolDescription& tool, const ToolCase& row) {
    ToolForm form = StartForm(tool);
    form.ask(row.question);
    for (const auto& [field, text] : row.texts) {
        form.setText(field, text);
    }
    for (const auto& [choice, index] : row.choices) {
        form.choose(choice, index);
    }
    return form;
}

// The name the option gives the choice's Index.
std::string NameOf(const ToolDescription& tool, const ToolOption& option, int index) {
    for (const OptionName& name : option.names) {
        if (name.index == index) {
            return std::string(name.name);
        }
    }
    // Without a name for the index, the choice's caption at that index is used; the choice must
    // exist and the index must lie within its captions.
    return std::string(FindChoice(tool, option.sets)->captions[static_cast<std::size_t>(index)]);
}

// The option's default Index: its first name's, or the choice's start.
int DefaultIndexOf(const ToolDescription& tool, const ToolOption& option) {
    return option.names.empty() ? FindChoice(tool, option.sets)->start : option.names.front().index;
}

struct Asked {
    const ToolCommand* command = nullptr;
    const CommandQuestion* question = nullptr;
};

// The first command, in the tool's order, that lists the question. An empty Asked means no command
// does, and the test then stops with a message.
Asked CommandAsking(const ToolDescription& tool, std::size_t question) {
    for (const ToolCommand& command : tool.commands) {
        for (const CommandQuestion& asked : command.questions) {
            if (asked.question == question) {
                return {&command, &asked};
            }
        }
    }
    return {};
}

// The flag must belong to the command, because the found iterator is dereferenced unchecked.
const ToolOption& OptionNamed(const ToolCommand& command, std::string_view flag) {
    return *std::find_if(command.options.begin(), command.options.end(),
                         [flag](const ToolOption& option) { return option.flag == flag; });
}

// The arguments of the option as the form gives it.
std::vector<std::string> Given(const ToolDescription& tool, const ToolOption& option,
                               const ToolForm& form) {
    switch (option.kind) {
        case ToolOptionKind::Value:
            return {std::string(option.flag), std::string(form.text(option.sets))};
        case ToolOptionKind::Choice:
            return {std::string(option.flag), NameOf(tool, option, form.choice(option.sets))};
        case ToolOptionKind::Switch:
            return {std::string(option.flag)};
    }
    return {};
}

std::vector<std::string> ArgumentsOf(const ToolDescription& tool, const Asked& asked,
                                     const ToolForm& form) {
    // Arguments follow a fixed order: command name, the asking option, the question's when option,
    // the options that differ from their default, then the positional values.
    const ToolCommand& command = *asked.command;
    std::vector<std::string> arguments{std::string(command.name)};
    std::vector<std::string_view> used;
    // The option that asks the question: the one whose choice the form has.
    if (!asked.question->askedBy.empty()) {
        const auto& flags = asked.question->askedBy;
        // Of several flags asking the question, the first whose alsoSets holds on the form is
        // chosen; one with an empty alsoSets choice always holds. At least one flag must hold.
        const auto flag = std::find_if(flags.begin(), flags.end(), [&](std::string_view f) {
            const ChoiceIs& also = OptionNamed(command, f).alsoSets;
            return also.choice.empty() || form.choice(also.choice) == also.index;
        });
        const std::vector<std::string> given = Given(tool, OptionNamed(command, *flag), form);
        arguments.insert(arguments.end(), given.begin(), given.end());
        used.push_back(*flag);
    }
    if (!asked.question->when.empty()) {
        // when is written FLAG=VALUE and becomes two arguments, so "--from=value" gives "--from"
        // and "value".
        const std::size_t equals = asked.question->when.find('=');
        arguments.emplace_back(asked.question->when.substr(0, equals));
        arguments.emplace_back(asked.question->when.substr(equals + 1));
        used.push_back(asked.question->when.substr(0, equals));
    }
    // The options that ask another question are not given.
    std::vector<std::string_view> asking;
    // Options that ask any question of this command are left out below, so that only the asking
    // option chosen above appears.
    for (const CommandQuestion& question : command.questions) {
        asking.insert(asking.end(), question.askedBy.begin(), question.askedBy.end());
    }
    // Options already given, options that ask a question, and options whose control the form does
    // not read are skipped.
    for (const ToolOption& option : command.options) {
        if (std::find(used.begin(), used.end(), option.flag) != used.end() ||
            std::find(asking.begin(), asking.end(), option.flag) != asking.end() ||
            !Reads(tool, form, option.sets)) {
            continue;
        }
        const bool positional = std::find(command.values.begin(), command.values.end(),
                                          option.sets) != command.values.end();
        const ToolField* field = FindField(tool, option.sets);
        // A value option is given only if it is not positional and its text differs from its
        // field's start. A choice or switch is given only if it sets a control whose choice
        // differs from DefaultIndexOf, so a switch with empty sets is never given.
        const bool differs =
            option.kind == ToolOptionKind::Value
                ? !positional && field != nullptr && form.text(option.sets) != field->start
                : !option.sets.empty() && form.choice(option.sets) != DefaultIndexOf(tool, option);
        if (differs) {
            const std::vector<std::string> given = Given(tool, option, form);
            arguments.insert(arguments.end(), given.begin(), given.end());
        }
    }
    // Positional values go last, in the command's order, and only those the form reads.
    for (const std::string_view control : command.values) {
        if (Reads(tool, form, control)) {
            arguments.emplace_back(form.text(control));
        }
    }
    return arguments;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ToolCaseTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolCaseTest, PrintsWhatTheTableSays) {
    const ToolCase& row = GetParam();
    const ToolDescription* tool = FindTool(row.tool);
    ASSERT_NE(tool, nullptr) << row.tool;
    const Asked asked = CommandAsking(*tool, row.question);
    ASSERT_NE(asked.command, nullptr) << "no command asks question " << row.question;
    std::vector<std::string> arguments = ArgumentsOf(*tool, asked, FormOf(*tool, row));
    const TemporaryFolder folder;
    const std::filesystem::path figure = folder.path() / "figure.svg";
    // --output is added only for a case that expects a figure, so every other case writes no file.
    if (!row.figureTitle.empty()) {
        arguments.insert(arguments.end(), {"--output", figure.string()});
    }
    const ProgramRun run = RunConverterIn(row.language, arguments);
    std::string lines;
    for (const std::string& line : row.lines) {
        lines += line + "\n";
    }
    EXPECT_EQ(run.out, lines);
    // A refusal prints its message on standard error after the program's prefix; a case without a
    // problem must print nothing there.
    EXPECT_EQ(run.err, row.problem.empty() ? "" : "drubin-convert: " + row.problem + "\n");
    EXPECT_EQ(run.status, row.problem.empty() ? 0 : kFailed);
    if (!row.figureTitle.empty()) {
        // The written SVG must carry the expected title as a title element.
        EXPECT_NE(ReadFile(figure).find("<title>" + row.figureTitle + "</title>"),
                  std::string::npos);
    }
}

// Tool and case names are joined by an underscore, and hyphens become underscores as gtest names
// need.
std::string CaseName(const ::testing::TestParamInfo<ToolCase>& info) {
    std::string name = info.param.tool + "_" + info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolCaseTest, ::testing::ValuesIn(ToolCases()), CaseName);

// The German table runs through the same test under its own prefix.
INSTANTIATE_TEST_SUITE_P(German, ToolCaseTest, ::testing::ValuesIn(GermanToolCases()), CaseName);

}  // namespace
