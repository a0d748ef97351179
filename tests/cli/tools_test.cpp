/*
 * Runs the converter's tool commands through RunConverter and compares standard output, standard
 * error and exit status exactly. Speed rows come from the shared speed_cases table and are turned
 * into arguments by SpeedArguments. The other runs are rows of ToolRuns, whose input text reaches
 * standard input when an argument "-" asks for a list. Separate tests check that scales prints the
 * NamedScales table, and that rule writes the PDF or SVG named by its output file's suffix.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/named_scales.h"
#include "tests/cases/speed_cases.h"
#include "tests/cli/converter_run.h"
#include "tests/support/row_name.h"

// The modeller's tools on the command line: speed on the shared table of
// cases and as lists, scales, rule, the decoder's commands as lists, and how
// each refuses what it cannot do.
namespace {

using speed_cases::Question;
using speed_cases::SpeedCase;

// A refused value or input line ends with 1. A usage error ends with 2, and its message carries
// the hint that Usage appends.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Unit and scale are always given, and the question decides the rest. Measured adds DISTANCE
// SECONDS, and Wanted adds "--" plus the speed unit, the given speed and the distance. Table adds
// --table, the speed unit and the distance.
std::vector<std::string> SpeedArguments(const SpeedCase& row) {
    std::vector<std::string> arguments{"speed", "--unit", row.unit, "--scale", row.scale};
    switch (row.question) {
        case Question::Measured:
            arguments.insert(arguments.end(), {row.distance, row.given});
            break;
        case Question::Wanted:
            arguments.insert(arguments.end(), {"--" + row.speedUnit, row.given, row.distance});
            break;
        case Question::Table:
            arguments.insert(arguments.end(), {"--table", row.speedUnit, row.distance});
            break;
    }
    return arguments;
}

class SpeedCaseTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedCaseTest, PrintsWhatTheTableSays) {
    const SpeedCase& row = GetParam();
    const ProgramRun run = RunConverter(SpeedArguments(row));
    // Expected output is each row line followed by a newline; a refusal also needs the prefixed
    // message and kFailed.
    std::string lines;
    for (const std::string& line : row.lines) {
        lines += line + "\n";
    }
    EXPECT_EQ(run.out, lines);
    EXPECT_EQ(run.err, row.problem.empty() ? "" : "drubin-convert: " + row.problem + "\n");
    EXPECT_EQ(run.status, row.problem.empty() ? 0 : kFailed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedCaseTest, ::testing::ValuesIn(speed_cases::Cases()),
                         RowName());

// input is fed to standard input, and out, err and status must all match exactly.
struct ToolRun : NamedRow {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// A usage error's text is the prefixed message, then a line pointing at the command's own --help.
std::string Usage(const std::string& message, const std::string& command) {
    return "drubin-convert: " + message + "\nTry 'drubin-convert " + command +
           " --help' for more information.\n";
}

const std::vector<ToolRun>& ToolRuns() {
    // Built once, on first call. In list runs a bad line is reported on standard error by its
    // number, leaves a blank line in the output and ends the run with kFailed, while later lines
    // are still converted. Comment and blank input lines pass through. Usage errors print nothing
    // on standard output and end with kUsage.
    static const std::vector<ToolRun> runs{
        {"SpeedDefaultsToFeetAndHO",
         {"speed", "3", "10"},
         "",
         "17.8 scale mph (28.7 scale km/h)\n",
         "",
         0},
        {"MeasuredList",
         {"speed", "--scale", "OO", "-"},
         "# feet, seconds\n3, 10.4\n3\tten\n\n3 1/2, 12\n",
         "# feet, seconds\n14.9 scale mph (24.1 scale km/h)\n\n\n15.1 scale mph (24.3 scale "
         "km/h)\n",
         "line 3: time \"ten\" is not a number, a fraction or a mixed number\n",
         kFailed},
        {"WantedListWithInput",
         {"speed", "--unit", "in", "--kmh", "24.1", "--tsv", "-"},
         "36\n0\n",
         "36\t11.9 seconds\n0\t\n",
         "line 2: distance \"0\" is not more than 0\n",
         kFailed},
        {"ListLineWithoutSeconds",
         {"speed", "-"},
         "3\n",
         "\n",
         "line 1: missing value: speed takes DISTANCE SECONDS\n",
         kFailed},
        {"ListLineWithSecondsBesideASpeed",
         {"speed", "--mph", "10", "-"},
         "3, 10\n",
         "\n",
         "line 1: too many values: with --mph, --kmh or --table, speed takes DISTANCE alone\n",
         kFailed},
        {"SecondsMissing",
         {"speed", "3"},
         "",
         "",
         Usage("missing value: speed takes DISTANCE SECONDS", "speed"),
         kUsage},
        {"SecondsBesideASpeed",
         {"speed", "--mph", "10", "3", "10"},
         "",
         "",
         Usage("too many values: with --mph, --kmh or --table, speed takes DISTANCE alone",
               "speed"),
         kUsage},
        {"TwoSpeeds",
         {"speed", "--mph", "10", "--kmh", "20", "3"},
         "",
         "",
         Usage("give one of --mph, --kmh and --table", "speed"),
         kUsage},
        {"TableOfAList",
         {"speed", "--table", "mph", "-"},
         "3\n",
         "",
         Usage("--table takes one DISTANCE, not a list", "speed"),
         kUsage},
        {"TableInOtherUnits",
         {"speed", "--table", "knots", "3"},
         "",
         "",
         Usage("\"knots\" is not a value of '--table' (mph, kmh)", "speed"),
         kUsage},
        {"SpeedWithoutItsValue",
         {"speed", "3", "--mph"},
         "",
         "",
         Usage("option '--mph' needs a value (V)", "speed"),
         kUsage},
        {"UnknownUnit",
         {"speed", "--unit", "yd", "3", "10"},
         "",
         "",
         Usage("\"yd\" is not a value of '--unit' (ft, in, mm, cm, m)", "speed"),
         kUsage},
        {"NameOfSeveralScales",
         {"speed", "--scale", "G", "3", "10"},
         "",
         "",
         Usage("\"G\" is not a scale for '--scale': a name of several scales; name one of "
               "G-20.3 (1:20.3), G-22.5 (1:22.5), G-24 (1:24), G-29 (1:29)",
               "speed"),
         kUsage},
        {"RuleWithoutOutput",
         {"rule", "--scale", "HO"},
         "",
         "",
         Usage("rule needs --output FILE.pdf or --output FILE.svg", "rule"),
         kUsage},
        {"RuleToOtherFormat",
         {"rule", "--output", "rule.png"},
         "",
         "",
         Usage("\"rule.png\" is not a file for '--output': its name ends in .pdf or .svg", "rule"),
         kUsage},
        {"RuleWithAValue",
         {"rule", "--output", "rule.pdf", "3"},
         "",
         "",
         Usage("rule takes no VALUE", "rule"),
         kUsage},
        {"RuleReadsNoList",
         {"rule", "--output", "rule.pdf", "-"},
         "",
         "",
         Usage("rule reads no list", "rule"),
         kUsage},
        {"RuleToAFolderThatIsNot",
         {"rule", "--output", "/nonexistent/rule.svg"},
         "",
         "",
         "drubin-convert: \"/nonexistent/rule.svg\": No such file or directory\n",
         kFailed},
        // The decoder's commands convert a list, one line each, as --from says.
        {"AddressList",
         {"address", "-"},
         "1234\n# comment\n0\n10239\n",
         "CV17 = 196, CV18 = 210\n# comment\n\nCV17 = 231, CV18 = 255\n",
         "line 3: address \"0\" is not between 1 and 10239\n",
         kFailed},
        {"CvsListWithInputLines",
         {"address", "--from", "cvs", "--tsv", "-"},
         "196,210\n231\t255\n",
         "196,210\tlong address 1234\n231\t255\tlong address 10239\n",
         "",
         0},
        {"Cv29ValueList",
         {"cv29", "--from", "value", "-"},
         "6\n200\n",
         "direction normal; 28/128 speed steps; analog operation on; RailCom off; speed curve "
         "from CV2, CV5 and CV6; short address in CV1\nbit 7 (128) set: the CV29 of an accessory "
         "decoder, not of a locomotive decoder\n",
         "",
         0},
        {"Cv29SettingsReadNoList",
         {"cv29", "-"},
         "6\n",
         "",
         Usage("cv29 reads a list only with --from value", "cv29"),
         kUsage},
        {"ConsistListReversed",
         {"consist", "--reverse", "-"},
         "103\n0\n",
         "CV19 = 231\nCV19 = 0 (no consist)\n",
         "",
         0},
        {"MomentumListAt14Steps",
         {"momentum", "--steps", "14", "-"},
         "10\n2\n",
         "8.96 seconds between stop and full speed, 0.64 seconds per speed step\n1.792 seconds "
         "between stop and full speed, 0.128 seconds per speed step\n",
         "",
         0},
        {"ScalesTakeNoValue",
         {"scales", "HO"},
         "",
         "",
         Usage("scales takes no VALUE", "scales"),
         kUsage},
    };
    return runs;
}

class ToolRunTest : public ::testing::TestWithParam<ToolRun> {};

TEST_P(ToolRunTest, PrintsAndEndsAsExpected) {
    const ToolRun& row = GetParam();
    // Rows without a list give an empty input.
    const ProgramRun run = RunConverter(row.arguments, row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

INSTANTIATE_TEST_SUITE_P(Runs, ToolRunTest, ::testing::ValuesIn(ToolRuns()), RowName());

TEST(ScalesCommand, ListsEveryNamedScaleWithItsRatioAndStandard) {
    const ProgramRun run = RunConverter({"scales"});
    std::string expected;
    // Expected text is rebuilt from NamedScales in table order, as tab-separated name, RatioText
    // of the ratio, and standard. The two fixed lines then pin that format down apart from
    // RatioText.
    for (const NamedScale& scale : NamedScales()) {
        expected += std::string(scale.name) + "\t" + RatioText(scale.ratio) + "\t" +
                    std::string(scale.standard) + "\n";
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("HO\t1:87.1\tNMRA S-1.2\n"), std::string::npos);
    EXPECT_NE(run.out.find("N-UK\t1:148\t"), std::string::npos);
}

// Binary mode keeps the written bytes as they are, so the PDF header can be compared.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The file's format follows its name, and an existing file is replaced.
TEST(RuleCommand, WritesTheFormatItsNameSays) {
    const TemporaryFolder folder;
    // The upper-case suffix checks that .PDF still selects PDF, and the longer old content checks
    // that the file is replaced, since it must then start with %PDF-.
    const auto pdf = folder.Write("sheet.PDF", "old content that is longer than nothing");
    const auto svg = folder.path() / "sheet.svg";
    const ProgramRun toPdf = RunConverter({"rule", "--output", pdf.string()});
    // The SVG run uses the --output=FILE form, a lower-case scale name, metres, letter paper and
    // landscape. Letter is 215.9 by 279.4 mm, so landscape puts the longer side in width, and the
    // title shows the scale as N-UK.
    const ProgramRun toSvg =
        RunConverter({"rule", "--scale", "n-uk", "--units", "metres", "--paper", "letter",
                      "--landscape", "--output=" + svg.string()});
    EXPECT_EQ(toPdf.status, 0) << toPdf.err;
    // Writing the file prints nothing on either stream.
    EXPECT_EQ(toPdf.out + toPdf.err, "");
    EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF-"));
    EXPECT_EQ(toSvg.status, 0) << toSvg.err;
    const std::string text = ReadFile(svg);
    EXPECT_NE(text.find("width=\"279.4mm\" height=\"215.9mm\""), std::string::npos);
    EXPECT_NE(text.find("<title>Scale rule N-UK (1:148), scale metres</title>"), std::string::npos);
}

}  // namespace
