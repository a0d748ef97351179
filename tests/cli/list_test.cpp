/*
 * Runs the converter on lists of lines, given through "-" or an --input file, and checks its
 * stdout, stderr and exit status. The expected results are built from the shared case tables
 * through Line, so they follow those tables. A failing line leaves an empty output line, or its
 * input and a tab under --tsv. It is also named by its line number on stderr and makes the status
 * 1. The lines after it are still converted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cases/feet_inches_to_metric_cases.h"
#include "tests/cases/full_size_to_scale_cases.h"
#include "tests/cases/metric_to_feet_inches_cases.h"
#include "tests/cases/temperature_cases.h"
#include "tests/cases/weight_cases.h"
#include "tests/cli/converter_run.h"
#include "tests/support/row_name.h"

// Lists: one output line for every input line, in order, whatever the lines hold.
// Each line converts a case of the shared tables whose options are the
// command's defaults (or the options the row gives); its output line is the
// case's result.
namespace {

// The output line of a case's conversion: its result less trailing blanks.
std::string Line(const std::vector<PageCase>& table, std::string_view name,
                 std::string_view resultBox) {
    // find_last_not_of gives npos for a result of only blanks, and npos + 1 wraps to 0, so erase
    // empties it. For example, "abc  " becomes "abc" and is returned as "abc\n".
    std::string result = ShownIn(CaseNamed(table, name), resultBox);
    result.erase(result.find_last_not_of(' ') + 1);
    return result + "\n";
}

// Each command's result box: OutputValue for metric, OutputValue2 for feet-inches, OutputValue4
// for temperature and OutputValue6 for weight.
std::string Metric(std::string_view name) {
    return Line(metric_to_feet_inches_cases::WorkedExamples(), name, "OutputValue");
}
std::string MetricTyped(std::string_view name) {
    return Line(metric_to_feet_inches_cases::TypedTexts(), name, "OutputValue");
}
std::string FeetInches(const std::vector<PageCase>& table, std::string_view name) {
    return Line(table, name, "OutputValue2");
}
std::string Temperature(const std::vector<PageCase>& table, std::string_view name) {
    return Line(table, name, "OutputValue4");
}
std::string Weight(const std::vector<PageCase>& table, std::string_view name) {
    return Line(table, name, "OutputValue6");
}

// err and status default to empty and 0, so a row that converts cleanly gives only name,
// arguments, input and out.
struct ListCase : NamedRow {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err = {};
    int status = 0;
};

const std::string kNotANumber = " is not a number, a fraction or a mixed number\n";
// 100 cm to the nearest 1/8 inch, in inches: the metric command's defaults.
const std::string kHundredCm = Metric("Cm100_Eighth_InchesOnly");
// 1 foot at 1:22.5, as feet and inches: the to-scale command's defaults.
const std::string kOneFootAtLargeScale =
    Line(full_size_to_scale_cases::WorkedExamples(), "OneFootLarge", "OutputValue3");
// The LineOfMegabytes rows use lines of 3 << 20 bytes, three times the 1048576 this message names.
const std::string kTooLong = "longer than 1048576 bytes; not converted\n";

const std::vector<ListCase>& ListCases() {
    // Under --tsv each output line is the input, a tab and the result. A comment, a blank line or
    // a line of only blanks and tabs is copied unchanged with no tab, and a failed line keeps its
    // input and tab with nothing after. On stderr, bytes that are not valid UTF-8 and NUL bytes
    // are written as \xHH escapes. Line numbers count every input line, comments and blank lines
    // included.
    static const std::vector<ListCase> cases{
        {"EveryLineInOrder",
         {"metric", "-"},
         "100\n2.54\n7 1/2\n",
         kHundredCm + MetricTyped("OneInchIsSingular") + Metric("MixedNumberCarriesAnInch")},
        {"OptionsApplyToEveryLine",
         {"temperature", "--from", "f", "-"},
         "212\n-40\n",
         Temperature(temperature_cases::WorkedExamples(), "Boiling_FtoC") +
             Temperature(temperature_cases::EdgeCases(), "MinusForty_FtoC")},
        {"CommasSeparateValues",
         {"feet-inches", "-"},
         "3, 5 1/2, 3/8\n5,6\n",
         FeetInches(feet_inches_to_metric_cases::TypedTexts(), "MixedInchesAndAListedFraction") +
             FeetInches(feet_inches_to_metric_cases::WorkedExamples(), "FiveFeetSix")},
        {"TabsSeparateValues",
         {"weight", "-"},
         "1\t0\n3\t4\n",
         Weight(weight_cases::PoundsToKilograms(), "OnePound") +
             Weight(weight_cases::PoundsToKilograms(), "OneKilogramIsSingular")},
        {"TrailingBlanksLeftOut",
         {"weight", "--from", "kg", "-"},
         "1\n",
         Weight(weight_cases::KilogramsToPounds(), "OneKilogram")},
        {"TableRepeatsTheInput",
         {"feet-inches", "--tsv", "-"},
         "5, 6\n3, 5 1/2, 3/8\n",
         "5, 6\t" + FeetInches(feet_inches_to_metric_cases::WorkedExamples(), "FiveFeetSix") +
             "3, 5 1/2, 3/8\t" +
             FeetInches(feet_inches_to_metric_cases::TypedTexts(),
                        "MixedInchesAndAListedFraction")},
        {"CommentsAndBlankLinesCopied",
         {"metric", "--tsv", "-"},
         "# length in cm\n\n100\n  \t\n#100\n",
         "# length in cm\n\n100\t" + kHundredCm + "  \t\n#100\n"},
        {"FailedLineLeftEmptyAndTheListGoesOn",
         {"metric", "-"},
         "100\nabc\n2.54\n",
         kHundredCm + "\n" + MetricTyped("OneInchIsSingular"),
         "line 2: \"abc\"" + kNotANumber,
         1},
        {"FailedLineInTableKeepsItsInput",
         {"metric", "--tsv", "-"},
         "12abc\n100\n",
         "12abc\t\n100\t" + kHundredCm,
         "line 1: \"12abc\"" + kNotANumber,
         1},
        {"EveryFailedLineNamed",
         {"to-scale", "-"},
         "0\n1\n1e400\n",
         "\n" + kOneFootAtLargeScale + "\n",
         "line 1: \"0\": the result rounds to nothing\nline 3: \"1e400\" lies beyond the range of "
         "numbers\n",
         1},
        {"TooManyValuesInALine",
         {"metric", "-"},
         "1,5\n",
         "\n",
         "line 1: too many values: metric takes at most 1, separated by commas or tabs\n",
         1},
        {"EmptyValueBetweenCommas",
         {"feet-inches", "-"},
         "5,,3/8\n",
         "\n",
         "line 1: \"\" is empty\n",
         1},
        {"WindowsLineEnds",
         {"metric", "-"},
         "100\r\n2.54\r\n",
         kHundredCm + MetricTyped("OneInchIsSingular")},
        {"LastLineWithoutLineEnd",
         {"metric", "-"},
         "2.54\n100",
         MetricTyped("OneInchIsSingular") + kHundredCm},
        {"EmptyList", {"metric", "-"}, "", ""},
        {"InvalidUtf8",
         {"metric", "-"},
         "\xff\xfe\n100\n",
         "\n" + kHundredCm,
         "line 1: \"\\xFF\\xFE\"" + kNotANumber,
         1},
        {"NulBytes",
         {"metric", "-"},
         std::string("1\0000\n100\n", 8),
         "\n" + kHundredCm,
         "line 1: \"1\\x000\"" + kNotANumber,
         1},
        {"LineOfMegabytes",
         {"metric", "-"},
         std::string(3 << 20, '1') + "\n100\n",
         "\n" + kHundredCm,
         "line 1: " + kTooLong,
         1},
        {"LineOfMegabytesInTable",
         {"metric", "--tsv", "-"},
         "100\n" + std::string(3 << 20, '1') + "\n100\n",
         "100\t" + kHundredCm + "\t\n100\t" + kHundredCm,
         "line 2: " + kTooLong,
         1},
        {"DashAsInputFileIsStandardInput", {"metric", "--input", "-"}, "100\n", kHundredCm},
    };
    return cases;
}

class Lists : public ::testing::TestWithParam<ListCase> {};

TEST_P(Lists, GiveOneLineForEveryLine) {
    const ListCase& row = GetParam();
    // The row's input goes to the program's standard input.
    const ProgramRun run = RunConverter(row.arguments, row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

// RowName names each instance after the row's name field.
INSTANTIATE_TEST_SUITE_P(StandardInput, Lists, ::testing::ValuesIn(ListCases()), RowName());

TEST(ListFile, IsReadLikeStandardInput) {
    const TemporaryFolder folder;
    const auto file = folder.Write("lengths.txt", "# cm\n100\nabc\n");
    const ProgramRun run = RunConverter({"metric", "--tsv", "--input", file.string()});
    // A file given by path gives the same output as standard input: the comment copied, a tab and
    // the result for 100, and "abc" kept with an empty result.
    EXPECT_EQ(run.out, "# cm\n100\t" + kHundredCm + "abc\t\n");
    EXPECT_EQ(run.err, "line 3: \"abc\"" + kNotANumber);
    EXPECT_EQ(run.status, 1);
}

}  // namespace
