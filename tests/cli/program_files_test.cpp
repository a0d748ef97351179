/*
 * Runs the built converter, and reads its installed manual and bash completion script, then
 * compares each of them with the command table from Commands() and with the scale list. The
 * EveryCommand suite is instantiated once per command. Each of its test bodies therefore checks
 * one command's help lines, manual entry, summary placement and completions. The manual checks
 * read the text through ManualText, so plain flags such as "--from" can be searched for.
 * Completion is exercised by sourcing the script in a child bash and printing COMPREPLY, both for
 * the fixed lines of kCompletions and for every flag and choice name of each command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/tool_commands.h"
#include "engine/named_scales.h"
#include "tests/cli/converter_run.h"
#include "tests/support/row_name.h"

// What comes with the program besides its results: the help, the manual
// page and the bash completion, each checked against the command table so
// that none of them forgets a command, an option or a name.
namespace {

// Reads the whole file as it stands; a path that cannot be opened yields an empty string.
std::string ReadText(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The manual as its reader sees the words: roff's "\-" is a "-".
std::string ManualText() {
    std::string text = ReadText(DRUBIN_CONVERT_MANUAL);
    // Each erase shortens the text by one, so searching again from the same position resumes right
    // after the kept hyphen: the roff text \-\-from becomes --from.
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
        text.erase(at, 1);
    }
    return text;
}

// The start of an option's help line. It is the flag alone, or, for a choice, the flag, a space
// and its names joined by bars, so values cm, m and mm give "--from cm|m|mm". The first value is
// recognized by its address, not by its name.
std::string Synopsis(const CommandOption& option) {
    std::string synopsis(option.flag);
    for (const OptionValue& value : option.values) {
        if (option.kind == OptionKind::Choice) {
            synopsis.append(&value == &option.values.front() ? " " : "|").append(value.name);
        }
    }
    return synopsis;
}

std::string Underscored(std::string_view name) {
    std::string text(name);
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

class EveryCommand : public ::testing::TestWithParam<Command> {};

TEST_P(EveryCommand, IsInTheGeneralHelp) {
    const ProgramRun run = RunConverter({"--help"});
    EXPECT_EQ(run.status, 0);
    // The name must open an indented line and be followed by a space, so a name that only begins
    // another command's name, such as "to-" for "to-scale", is not enough.
    EXPECT_NE(run.out.find("\n  " + std::string(GetParam().name) + " "), std::string::npos);
}

TEST_P(EveryCommand, HelpListsItsOptionsDefaultFirst) {
    const Command& command = GetParam();
    const ProgramRun run = RunConverter({std::string(command.name), "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // A tool's first line is its first question's: what the others take
    // follows on lines of their own.
    const std::string values =
        command.tool != nullptr ? QuestionSynopses(command).front() : ValueSynopsis(command);
    // The usage line must match exactly: the command name, " [OPTIONS]", a space and the value
    // synopsis only when there is one, then a newline.
    EXPECT_TRUE(run.out.starts_with("Usage: drubin-convert " + std::string(command.name) +
                                    " [OPTIONS]" + (values.empty() ? "" : " ") + values + "\n"));
    // Each option's synopsis must open an indented line; for a choice this also fixes its names to
    // the table's order.
    for (const CommandOption& option : command.options) {
        EXPECT_NE(run.out.find("\n  " + Synopsis(option)), std::string::npos) << option.flag;
    }
}

TEST_P(EveryCommand, IsInTheManualWithItsOptions) {
    const Command& command = GetParam();
    const std::string manual = ManualText();
    // A command's manual entry is tagged by a .BI request whose quoted text starts with the
    // command name and a space.
    EXPECT_NE(manual.find(".BI \"" + std::string(command.name) + " "), std::string::npos);
    for (const CommandOption& option : command.options) {
        std::string names;
        for (const OptionValue& value : option.values) {
            names.append(names.empty() ? "" : "|").append(value.name);
        }
        // A choice is looked for as a .BR request with the flag, then its bar-joined names in
        // quotes, as in .BR --from " cm|m|mm"; any other option only needs its flag to occur
        // somewhere in the manual.
        const std::string entry = option.kind == OptionKind::Choice
                                      ? ".BR " + std::string(option.flag) + " \" " + names + "\""
                                      : std::string(option.flag);
        EXPECT_NE(manual.find(entry), std::string::npos) << entry;
    }
}

// A command's entry is tagged with its first form; the summary follows its
// last form on a line of its own, never run into it.
TEST_P(EveryCommand, ManualStartsItsSummaryOnALineOfItsOwn) {
    const Command& command = GetParam();
    const std::string manual = ManualText();
    // Only the first 30 characters of the summary are matched, with the first letter capitalized
    // as the manual writes it; the summary must not be empty.
    std::string summary(command.summary.substr(0, 30));
    summary.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(summary.front())));
    const std::size_t at = manual.find("\n" + summary);
    ASSERT_NE(at, std::string::npos) << summary;
    // before is the whole line in front of the summary, running from just after the previous
    // newline up to the newline at at; if no earlier newline exists, npos + 1 wraps to 0 and the
    // line starts at the top of the text.
    const std::string before = manual.substr(manual.rfind('\n', at - 1) + 1,
                                             at - manual.rfind('\n', at - 1) - 1);
    const bool oneForm = command.tool == nullptr || QuestionSynopses(command).size() == 1;
    // A .br line means the summary was broken off the last form line; only a command with a single
    // form may instead follow its .B or .BI line directly.
    EXPECT_TRUE(before == ".br" || (oneForm && before.starts_with(".B"))) << before;
}

// One instance per command, tools included; hyphens in names become underscores, which gtest names
// need.
INSTANTIATE_TEST_SUITE_P(Commands, EveryCommand,
                         ::testing::ValuesIn(Commands().begin(), Commands().end()),
                         [](const auto& info) { return Underscored(info.param.name); });

TEST(Manual, NamesEveryScale) {
    const std::string manual = ManualText();
    const std::size_t scales = manual.find(".SH SCALES");
    // Only the SCALES section is searched, from its heading up to the next .SH; the search starts
    // one past the heading so that it does not find the heading itself.
    const std::string section = manual.substr(scales, manual.find(".SH", scales + 1) - scales);
    std::istringstream names(ScaleNamesList());
    // Names are split at commas, with leading whitespace skipped, and each must stand between
    // spaces in the section.
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        EXPECT_NE(section.find(" " + name + " "), std::string::npos) << name;
    }
}

// Each example of the manual, run by a shell, prints the lines that follow it.
TEST(Manual, ExamplesPrintWhatTheyShow) {
    const std::string manual = ManualText();
    // The examples are the first no-fill block (.nf to .fi) after the EXAMPLES heading; + 4 skips
    // the ".nf\n" itself.
    const std::size_t begin = manual.find(".nf\n", manual.find(".SH EXAMPLES")) + 4;
    std::istringstream block(manual.substr(begin, manual.find(".fi\n", begin) - begin));
    std::vector<std::pair<std::string, std::string>> examples;
    for (std::string line; std::getline(block, line);) {
        // A line starting with "$ " opens an example, and every later line up to the next one is
        // its expected output, newline restored. The block must begin with a command, since back()
        // on an empty vector is undefined.
        if (line.starts_with("$ ")) {
            examples.push_back({line.substr(2), ""});
        } else {
            examples.back().second += line + "\n";
        }
    }
    // The program's folder is put first on PATH, so the shell finds the drubin-convert under test
    // ahead of any other.
    const std::string folder = std::filesystem::path(DRUBIN_CONVERT_PROGRAM).parent_path().string();
    for (auto& [command, shown] : examples) {
        if (shown.empty()) {
            continue;  // one that needs a file of the reader's own
        }
        // Each erase keeps one backslash of a pair, and the search resumes one past it, so four
        // backslashes in the manual become two.
        for (std::size_t at = command.find("\\\\"); at != std::string::npos;
             at = command.find("\\\\", at + 1)) {
            command.erase(at, 1);  // roff writes a backslash twice
        }
        const ProgramRun run = RunProgram(
            "/bin/sh",
            {"-c", std::string("PATH=").append(folder).append(":$PATH; ").append(command)});
        EXPECT_EQ(run.out, shown) << command;
        EXPECT_EQ(run.status, 0) << command << "\n" << run.err;
    }
}

// What bash offers at the end of a command line.
std::string Completions(const std::string& line) {
    // Sources the completion script and sets COMP_LINE to the line, with COMP_POINT at its end and
    // ':' and '=' among COMP_WORDBREAKS. It then calls _drubin_convert and prints one COMPREPLY
    // entry per line. The line arrives as $1, with "bash" filling $0, so it needs no quoting
    // inside the script.
    const std::string script = std::string("source '") + DRUBIN_CONVERT_COMPLETION +
                               "'; COMP_WORDBREAKS=$' \\t\\n\"\\'><=;|&(:'; COMP_LINE=\"$1\"; "
                               "COMP_POINT=${#COMP_LINE}; _drubin_convert; "
                               "printf '%s\\n' \"${COMPREPLY[@]}\"";
    return RunProgram("/bin/bash", {"-c", script, "bash", line}).out;
}

struct CompletionCase : NamedRow {
    std::string line;
    std::string offered;  // one word a line
};

// Expected replies are exact and ordered. After ':' or '=' only the part past the break is
// offered, so "1:8" gives "87.1". An empty COMPREPLY still prints one newline, because printf runs
// its format once with no arguments.
const CompletionCase kCompletions[] = {
    {"CommandBegun", "drubin-convert to-", "to-scale\n"},
    {"Options", "drubin-convert metric --", "--from\n--nearest\n--feet\n--input\n--tsv\n--help\n"},
    {"OptionsAfterValues", "drubin-convert metric 3 --f", "--from\n--feet\n"},
    {"OptionValue", "drubin-convert metric --from ", "cm\nm\nmm\n"},
    {"OptionValueAfterEquals", "drubin-convert metric --from=m", "m\nmm\n"},
    {"SameOptionOtherCommand", "drubin-convert weight --from ", "lb\nkg\n"},
    {"ScaleFamily", "drubin-convert to-scale --scale H", "HO\nH0\n"},
    {"ToolOptions", "drubin-convert rule --",
     "--scale\n--units\n--paper\n--landscape\n--output\n--help\n"},
    {"ToolScale", "drubin-convert speed --scale N-", "N-UK\nN-JP\n"},
    {"OutputFile", "drubin-convert rule --output /dev/nul", "/dev/null\n"},
    {"ScaleRatioAfterColon", "drubin-convert to-scale 40 --scale 1:8", "87.1\n"},
    {"ScaleRatioAfterEqualsAndColon", "drubin-convert scale-to-scale --to-scale=1:2",
     "220\n20.3\n22.5\n24\n29\n"},
    {"NothingForAValue", "drubin-convert metric 3", "\n"},
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, OffersWhatFitsThere) {
    EXPECT_EQ(Completions(GetParam().line), GetParam().offered);
}

// The commands must come in table order, followed by --help and --version.
TEST(CompletionOfCommands, OffersEveryCommandThenTheGeneralOptions) {
    std::string offered;
    for (const Command& command : Commands()) {
        offered.append(command.name).append("\n");
    }
    EXPECT_EQ(Completions("drubin-convert "), offered + "--help\n--version\n");
}

INSTANTIATE_TEST_SUITE_P(Bash, Completion, ::testing::ValuesIn(kCompletions), RowName());

// Every flag must be offered after "--". After a choice flag and a space, exactly its names must
// be offered, in table order.
TEST_P(EveryCommand, CompletesEveryOptionAndName) {
    const Command& command = GetParam();
    const std::string prefix = "drubin-convert " + std::string(command.name) + " ";
    const std::string options = Completions(prefix + "--");
    for (const CommandOption& option : command.options) {
        EXPECT_NE(options.find(std::string(option.flag) + "\n"), std::string::npos) << option.flag;
        if (option.kind == OptionKind::Choice) {
            std::string names;
            for (const OptionValue& value : option.values) {
                names.append(value.name).append("\n");
            }
            EXPECT_EQ(Completions(prefix + std::string(option.flag) + " "), names) << option.flag;
        }
    }
}

}  // namespace
