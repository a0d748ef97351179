/*
 * Runs the built converter on bad input and checks standard error and the exit status against each
 * row, with nothing on standard output. The rows form three tables, bad values, bad options and
 * bad files, and each is instantiated as its own suite of one parameterised test. Helper functions
 * build the expected text from the same prefix and hint the program prints. Rows that name a file
 * write {folder}, which InFolder swaps for a temporary folder made for each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/converter_run.h"
#include "tests/support/row_name.h"

// What the program says and how it ends for bad values, bad options and bad
// files: the message exactly, and the exit status (1 for a value or a file
// that fails, 2 for a usage error).
namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
// Stands for the test's own temporary folder in arguments and messages.
constexpr std::string_view kFolder = "{folder}";

// The arguments follow the program's name, and the message is the whole of standard error,
// newlines included.
struct ErrorCase : NamedRow {
    std::vector<std::string> arguments;
    int status;
    std::string message;
};

// For the quoted value "\"abc\"" this gives: drubin-convert: "abc" is not a number, a fraction or
// a mixed number, then a newline. Callers pass the quotes themselves, so an escaped or cut value
// can be quoted as the program shows it.
std::string NotANumber(const std::string& quoted) {
    return "drubin-convert: " + quoted + " is not a number, a fraction or a mixed number\n";
}

// When a command is given it carries its own trailing space: Usage("x", "metric ") ends with "Try
// 'drubin-convert metric --help' ...", and with no command the hint is "Try 'drubin-convert
// --help' ...".
std::string Usage(const std::string& message, const std::string& command = "") {
    return "drubin-convert: " + message + "\nTry 'drubin-convert " + command +
           "--help' for more information.\n";
}

// The scale names in the order the messages list them, joined by comma and space.
const std::string kScaleNameList =
    "Z, N, N-UK, N-JP, TT, HO, H0, OO, S, O, O-UK, O-EU, Gauge-1, G-20.3, G-22.5, G-24, G-29";
// The tail used where a --scale value is neither a known name nor a ratio, after the quoted value
// and the option.
const std::string kScaleNames = "name one of " + kScaleNameList + ", or give a ratio 1:R";

// Notable rows: a blank "  " is reported as "", like an empty value. ZeroWeight quotes both
// values, comma-separated, because 1 pound less 16 ounces is zero. LongValueCut gives 100 ones and
// an x, and the message quotes only the first 40 characters, followed by "...".
const std::vector<ErrorCase>& BadValues() {
    static const std::vector<ErrorCase> cases{
        {"TrailingLetters", {"metric", "12abc"}, kFailed, NotANumber("\"12abc\"")},
        {"Letters", {"temperature", "--from", "f", "abc"}, kFailed, NotANumber("\"abc\"")},
        {"EmptyValue", {"metric", ""}, kFailed, "drubin-convert: \"\" is empty\n"},
        {"BlankValue", {"weight", "1", "  "}, kFailed, "drubin-convert: \"\" is empty\n"},
        {"DigitGroups", {"metric", "1 000"}, kFailed, NotANumber("\"1 000\"")},
        {"SpaceBeforeSlash", {"to-scale", "3 /4"}, kFailed, NotANumber("\"3 /4\"")},
        {"ZeroDenominator",
         {"metric", "3 1/0"},
         kFailed,
         "drubin-convert: \"3 1/0\" has a denominator of 0\n"},
        {"BeyondDoubleRange",
         {"temperature", "1e400"},
         kFailed,
         "drubin-convert: \"1e400\" lies beyond the range of numbers\n"},
        {"SecondValueNamed", {"feet-inches", "5", "6in"}, kFailed, NotANumber("\"6in\"")},
        {"FractionNotInTheList",
         {"feet-inches", "5", "6", "2/4"},
         kFailed,
         "drubin-convert: \"2/4\" is not one of the listed fractions: (none), 1/32, 1/16, 3/32 ... "
         "15/16, 31/32\n"},
        {"ResultBeyondRange",
         {"metric", "--from", "m", "1e308"},
         kFailed,
         "drubin-convert: \"1e308\": the result lies beyond the range of numbers\n"},
        {"TemperatureBeyondRange",
         {"temperature", "-1e308"},
         kFailed,
         "drubin-convert: \"-1e308\": the result lies beyond the range of numbers\n"},
        {"ScaledLengthBeyondRange",
         {"from-scale", "1e306", "--unit", "mi", "--scale", "1:1000"},
         kFailed,
         "drubin-convert: \"1e306\": the result lies beyond the range of numbers\n"},
        {"ScaledLengthRoundsToNothing",
         {"to-scale", "0.001", "--unit", "mm"},
         kFailed,
         "drubin-convert: \"0.001\": the result rounds to nothing\n"},
        {"ZeroWeight",
         {"weight", "1", "-16"},
         kFailed,
         "drubin-convert: \"1\", \"-16\": the result rounds to nothing\n"},
        {"BytesEscaped",
         {"metric", "\xff\x01\"\\"},
         kFailed,
         NotANumber("\"\\xFF\\x01\\x22\\x5C\"")},
        {"LongValueCut",
         {"metric", std::string(100, '1') + "x"},
         kFailed,
         NotANumber("\"" + std::string(40, '1') + "\"...")},
    };
    return cases;
}

// Usage errors end with status 2. An option placed before the command is an unknown general option
// whose hint names no command. Every other row names its command in the hint. FamilyOfFiveScales
// shows that a name shared by several scales is refused with the ratios it could mean.
const std::vector<ErrorCase>& BadOptions() {
    static const std::vector<ErrorCase> cases{
        {"NoCommand", {}, kUsage, Usage("no command given")},
        {"UnknownCommand", {"convert", "3"}, kUsage, Usage("unknown command \"convert\"")},
        {"OptionBeforeCommand", {"--tsv", "metric"}, kUsage, Usage("unknown option \"--tsv\"")},
        {"MissingValue",
         {"metric"},
         kUsage,
         Usage("missing value: metric takes LENGTH", "metric ")},
        {"MissingValueAfterOptions",
         {"weight", "--from", "kg"},
         kUsage,
         Usage("missing value: weight takes LARGE [SMALL]", "weight ")},
        {"TooManyValues",
         {"metric", "5", "1/2"},
         kUsage,
         Usage(
             "too many values: metric takes LENGTH; put a mixed number in quotes, as in \"5 1/2\"",
             "metric ")},
        {"TooManyFeetInchesValues",
         {"feet-inches", "1", "2", "3/8", "4"},
         kUsage,
         Usage("too many values: feet-inches takes FEET [INCHES [FRACTION]]; put a mixed number in "
               "quotes, as in \"5 1/2\"",
               "feet-inches ")},
        {"OptionOfAnotherCommand",
         {"metric", "--to", "m", "1"},
         kUsage,
         Usage("unknown option \"--to\" for metric", "metric ")},
        {"UnknownShortOption",
         {"metric", "-x", "1"},
         kUsage,
         Usage("unknown option \"-x\" for metric", "metric ")},
        {"OptionWithoutValue",
         {"metric", "1", "--from"},
         kUsage,
         Usage("option '--from' needs a value (cm, m, mm)", "metric ")},
        {"UnknownOptionValue",
         {"metric", "--from", "inch", "1"},
         kUsage,
         Usage("\"inch\" is not a value of '--from' (cm, m, mm)", "metric ")},
        {"ValueGivenToSwitch",
         {"metric", "--feet=yes", "1"},
         kUsage,
         Usage("option '--feet' takes no value", "metric ")},
        {"FamilyOfFiveScales",
         {"to-scale", "1", "--scale", "Large"},
         kUsage,
         Usage("\"Large\" is not a scale for '--scale': a name of several scales; name one of "
               "1:20.3, 1:22.5, 1:24, 1:29, 1:32",
               "to-scale ")},
        {"UnknownScaleName",
         {"from-scale", "1", "--scale", "HOn3"},
         kUsage,
         Usage("\"HOn3\" is not a scale for '--scale': " + kScaleNames, "from-scale ")},
        {"CustomRatioBelowOne",
         {"to-scale", "1", "--scale", "1:0.5"},
         kUsage,
         Usage("\"1:0.5\" is not a scale for '--scale': a custom ratio 1:R needs R from 1 to 1000",
               "to-scale ")},
        {"CustomRatioAboveThousand",
         {"scale-to-scale", "1", "--to-scale=1001"},
         kUsage,
         Usage(
             "\"1001\" is not a scale for '--to-scale': a custom ratio 1:R needs R from 1 to 1000",
             "scale-to-scale ")},
        {"CustomRatioNotANumber",
         {"scale-to-scale", "1", "--from-scale", "1:87,1"},
         kUsage,
         Usage("\"1:87,1\" is not a scale for '--from-scale': " + kScaleNames, "scale-to-scale ")},
        {"ScaleMissing",
         {"to-scale", "1", "--scale"},
         kUsage,
         Usage("option '--scale' needs a scale: " + kScaleNameList + " or 1:R", "to-scale ")},
        {"DashWithValues",
         {"metric", "-", "1"},
         kUsage,
         Usage("'-' reads a list from standard input and stands alone", "metric ")},
        {"InputFileWithValues",
         {"metric", "--input", "lengths.txt", "1"},
         kUsage,
         Usage("--input reads the values from a file: give no VALUE as well", "metric ")},
        {"InputWithoutFile",
         {"metric", "--input"},
         kUsage,
         Usage("option '--input' needs a FILE", "metric ")},
        {"InputWithEmptyFile",
         {"metric", "--input="},
         kUsage,
         Usage("option '--input' needs a FILE", "metric ")},
        {"TableWithoutList",
         {"metric", "1", "--tsv"},
         kUsage,
         Usage("--tsv is for lists: give '-' or --input FILE", "metric ")},
        // A tool's command names the form of it that takes the values.
        {"ValueOfCommandThatTakesNone",
         {"cv29", "5"},
         kUsage,
         Usage("too many values: cv29 takes no VALUE; with --from value, cv29 takes CV29",
               "cv29 ")},
        {"ValueOfQuestionThatTakesNone",
         {"helix", "--clearance", "3", "--thickness", "1", "--percent", "2", "5"},
         kUsage,
         Usage("too many values: with --percent, helix takes no VALUE", "helix ")},
        {"OneOfTwoValuesOfAForm",
         {"address", "--from", "cvs", "196"},
         kUsage,
         Usage("missing value: with --from cvs, address takes CV17 CV18", "address ")},
        {"ClearanceWithoutThickness",
         {"helix", "--clearance", "3", "26"},
         kUsage,
         Usage("'--clearance' goes with --thickness", "helix ")},
        {"ThicknessWithoutClearance",
         {"helix", "--thickness", "1", "26"},
         kUsage,
         Usage("'--thickness' goes with --clearance", "helix ")},
    };
    return cases;
}

// These messages end in the system's text for the failed open of the path, after the quoted path
// as given.
const std::vector<ErrorCase>& BadFiles() {
    static const std::vector<ErrorCase> cases{
        {"MissingFile",
         {"metric", "--input", "{folder}/missing.txt"},
         kFailed,
         "drubin-convert: \"{folder}/missing.txt\": No such file or directory\n"},
        {"Folder",
         {"metric", "--input", "{folder}"},
         kFailed,
         "drubin-convert: \"{folder}\": Is a directory\n"},
    };
    return cases;
}

// Replaces every "{folder}" with the folder's path, so "{folder}/missing.txt" becomes that path
// followed by "/missing.txt". Each search starts again from the front of the text.
std::string InFolder(std::string text, const std::string& folder) {
    for (std::size_t at = text.find(kFolder); at != std::string::npos; at = text.find(kFolder)) {
        text.replace(at, kFolder.size(), folder);
    }
    return text;
}

class Refused : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Refused, WithItsMessageAndStatus) {
    // A new temporary folder for each row; the Folder row passes the folder itself to --input, and
    // MissingFile a name inside it that does not exist.
    const TemporaryFolder folder;
    const std::string path = folder.path().string();
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) {
        arguments.push_back(InFolder(argument, path));
    }
    // The program runs with no standard input, which none of these rows reads.
    const ProgramRun run = RunConverter(arguments);
    EXPECT_EQ(run.err, InFolder(GetParam().message, path));
    EXPECT_EQ(run.status, GetParam().status);
    // A refusal prints nothing on standard output, whichever table the row comes from.
    EXPECT_EQ(run.out, "");
}

// The three tables share one test body and differ only in their suite prefix.
INSTANTIATE_TEST_SUITE_P(BadValues, Refused, ::testing::ValuesIn(BadValues()), RowName());
INSTANTIATE_TEST_SUITE_P(BadOptions, Refused, ::testing::ValuesIn(BadOptions()), RowName());
INSTANTIATE_TEST_SUITE_P(BadFiles, Refused, ::testing::ValuesIn(BadFiles()), RowName());

}  // namespace
