/*
 * Reads command lines through ParseArguments and compares each Request with a row of
 * kCommandLines. It checks the action, the choices the row lists, the values, both custom ratio
 * slots, the input file and the table switch. Each row becomes one instance of a single
 * parameterised test. The rows cover defaults, option spellings such as "--from m", "--from=m" and
 * a repeated option, scale names and ratios, lists from standard input or a file, and help and
 * version requests.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "engine/scale_tables.h"
#include "tests/support/row_name.h"

namespace {

using ChoiceSet = std::pair<Choice Globals::*, int>;

// A command line that reads, and what it asks for. Usage errors are rows of
// the command-line errors test, which also checks their messages.
struct ReadCommandLine : NamedRow {
    // The arguments after the program's own name, starting with the command or a general option
    // such as "--help".
    std::vector<std::string_view> arguments;
    Action action;
    std::vector<ChoiceSet> choices;  // the choices it sets, defaults included
    std::vector<std::string_view> values;
    // Two ratio slots. A single --scale fills the first, and --from-scale and --to-scale fill the
    // first and second, as CustomRatioLimits shows. A named scale that is not on the page goes in
    // as its ratio, "TT" as "120".
    std::vector<std::string_view> customRatios = {"", ""};
    std::string_view inputFile = {};
    // True only for the row that passes --tsv with an input file.
    bool tsv = false;
};

// Spellings that must land on one entry: "HO", "ho" and "1:87.1" all give scale choice 2, and
// "G-29" and "1:29" both give 9. "-40" and "-.5" read as values rather than options, and after
// "--" even "--from" is a value.
const ReadCommandLine kCommandLines[] = {
    {"MetricDefaults",
     {"metric", "100"},
     Action::Convert,
     {{&Globals::ConvertFromChoice, 1},
      {&Globals::ConvertToChoice, 2},
      {&Globals::FeetInchesChoice, 1}},
     {"100"}},
    {"MetricAllOptions",
     {"metric", "--from", "mm", "--nearest", "32", "--feet", "100"},
     Action::Convert,
     {{&Globals::ConvertFromChoice, 2},
      {&Globals::ConvertToChoice, 4},
      {&Globals::FeetInchesChoice, 0}},
     {"100"}},
    {"OptionsAfterValuesAndWithEquals",
     {"metric", "100", "--from=m", "--nearest=2"},
     Action::Convert,
     {{&Globals::ConvertFromChoice, 0}, {&Globals::ConvertToChoice, 0}},
     {"100"}},
    {"LastOptionWins",
     {"feet-inches", "--to", "m", "--to", "mm", "5"},
     Action::Convert,
     {{&Globals::ConvertTo2Choice, 2}, {&Globals::RoundSelectChoice, 1}},
     {"5"}},
    {"FeetInchesAllValues",
     {"feet-inches", "--places", "4", "5", "6 1/2", "3/8"},
     Action::Convert,
     {{&Globals::ConvertTo2Choice, 1}, {&Globals::RoundSelectChoice, 2}},
     {"5", "6 1/2", "3/8"}},
    {"NegativeValueIsNoOption",
     {"temperature", "-40", "--from", "f"},
     Action::Convert,
     {{&Globals::FromCorFChoice, 1}},
     {"-40"}},
    {"ValueStartingWithMinusPoint", {"temperature", "-.5"}, Action::Convert, {}, {"-.5"}},
    {"DoubleDashEndsOptions",
     {"weight", "--from", "kg", "--", "--from", "lb"},
     Action::Convert,
     {{&Globals::MassChoice, 1}},
     {"--from", "lb"}},
    {"ScaleDefaults",
     {"to-scale", "40"},
     Action::Convert,
     {{&Globals::InUnitsChoice, 1},
      {&Globals::ToScaleChoice, kStartScale},
      {&Globals::OutUnitsChoice, 1}},
     {"40"}},
    {"ScaleByFamily",
     {"to-scale", "40", "--scale", "HO", "--unit", "mi", "--as", "m-cm-mm"},
     Action::Convert,
     {{&Globals::InUnitsChoice, 0}, {&Globals::ToScaleChoice, 2}, {&Globals::OutUnitsChoice, 3}},
     {"40"}},
    {"ScaleByRatio",
     {"from-scale", "5.5", "--scale", "1:87.1"},
     Action::Convert,
     {{&Globals::FromScaleChoice, 2}},
     {"5.5"}},
    {"ScaleNameInSmallLetters",
     {"from-scale", "5.5", "--scale", "ho"},
     Action::Convert,
     {{&Globals::FromScaleChoice, 2}},
     {"5.5"}},
    {"NamedScaleOfTheLargeFamily",
     {"from-scale", "5.5", "--scale", "G-29"},
     Action::Convert,
     {{&Globals::FromScaleChoice, 9}},
     {"5.5"}},
    {"NamedScaleNotOnThePageIsCustom",
     {"to-scale", "40", "--scale", "TT"},
     Action::Convert,
     {{&Globals::ToScaleChoice, kCustomScaleIndex}},
     {"40"},
     {"120", ""}},
    {"LargeScaleByRatio",
     {"from-scale", "5.5", "--scale", "1:29"},
     Action::Convert,
     {{&Globals::FromScaleChoice, 9}},
     {"5.5"}},
    {"CustomRatio",
     {"to-scale", "40", "--scale", "1:48.5"},
     Action::Convert,
     {{&Globals::ToScaleChoice, kCustomScaleIndex}},
     {"40"},
     {"48.5", ""}},
    {"PlainCustomRatio",
     {"to-scale", "40", "--scale=100"},
     Action::Convert,
     {{&Globals::ToScaleChoice, kCustomScaleIndex}},
     {"40"},
     {"100", ""}},
    {"CustomRatioLimits",
     {"scale-to-scale", "3", "--from-scale", "1:1", "--to-scale", "1:1000"},
     Action::Convert,
     {{&Globals::ConvertFromScaleChoice, kCustomScaleIndex},
      {&Globals::ConvertToScaleChoice, kCustomScaleIndex},
      {&Globals::InUnitsChoice, 1}},
     {"3"},
     {"1", "1000"}},
    {"ListFromStandardInput",
     {"weight", "--from", "kg", "-"},
     Action::ConvertList,
     {{&Globals::MassChoice, 1}},
     {}},
    {"ListFromFileAsTable",
     {"metric", "--input", "lengths.txt", "--tsv"},
     Action::ConvertList,
     {},
     {},
     {"", ""},
     "lengths.txt",
     true},
    {"ListFromFileWithEquals",
     {"metric", "--input=lengths.txt"},
     Action::ConvertList,
     {},
     {},
     {"", ""},
     "lengths.txt"},
    {"GeneralHelp", {"--help"}, Action::Help, {}, {}},
    {"ShortHelp", {"-h"}, Action::Help, {}, {}},
    {"CommandHelpWinsOverValues", {"metric", "abc", "--help"}, Action::Help, {}, {}},
    {"Version", {"--version"}, Action::Version, {}, {}},
};

class CommandLines : public ::testing::TestWithParam<ReadCommandLine> {};

TEST_P(CommandLines, AreReadIntoWhatToDo) {
    const ReadCommandLine& row = GetParam();
    const auto parsed = ParseArguments(row.arguments);
    // The message after ASSERT_TRUE is streamed only when the assertion fails, so
    // std::get<UsageError> is reached only when the parse gave no Request.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << std::get<UsageError>(parsed).message;
    const Request& request = std::get<Request>(parsed);
    EXPECT_EQ(request.action, row.action);
    // Only the choices a row lists are checked through their member pointers; every other field of
    // request.choices goes unchecked.
    for (const auto& [field, index] : row.choices) {
        EXPECT_EQ(request.choices.*field, index);
    }
    EXPECT_EQ(request.values, row.values);
    // Both slots are compared even for rows that set no ratio, where the row's default of two
    // empty strings applies.
    EXPECT_EQ(request.customRatios[0], row.customRatios[0]);
    EXPECT_EQ(request.customRatios[1], row.customRatios[1]);
    EXPECT_EQ(request.inputFile, row.inputFile);
    EXPECT_EQ(request.tsv, row.tsv);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLines, ::testing::ValuesIn(kCommandLines), RowName());

}  // namespace
