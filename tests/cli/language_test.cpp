/*
 * Runs the built converter under chosen environment variables and checks which language it speaks
 * and that only its texts change. One table pins which of LC_ALL, LC_MESSAGES, LANGUAGE and LANG
 * picks German. Another gives German usage errors exactly. Further tests read values under German
 * and compare each page command's help, and the general help, with the English help line by line.
 * The German manual page is checked too: its examples run through a shell, and its entries are
 * matched against the English page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/help.h"
#include "engine/named_scales.h"
#include "tests/support/program_run.h"
#include "tests/support/row_name.h"

// drubin-convert speaks the language its environment asks for, by gettext's
// rule, and nothing but its texts changes with it: the names of commands,
// options and values, and the values it reads, stay as they are.
namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

using Environment = std::vector<std::string>;

// The German environment that every test after the language table uses.
const Environment kGerman{"LANG=de_DE.UTF-8"};
// The English counterpart used for comparing help; a C locale gives the program's own untranslated
// texts.
const Environment kEnglish{"LANG=C.UTF-8"};

// Passes only the variables listed, with no page of the program loaded, and feeds input on
// standard input.
ProgramRun RunIn(const Environment& environment, const std::vector<std::string>& arguments,
                 const std::string& input = {}) {
    return RunProgramIn(environment, DRUBIN_CONVERT_PROGRAM, arguments, input);
}

// ---- Which language the environment chooses

// The usage error of an unknown option, as each language says it.
const std::string kEnglishUnknownOption =
    "drubin-convert: unknown option \"--bogus\"\n"
    "Try 'drubin-convert --help' for more information.\n";
const std::string kGermanUnknownOption =
    "drubin-convert: unbekannte Option \"--bogus\"\n"
    "'drubin-convert --help' liefert weitere Informationen.\n";

// german tells which of the two expected texts both the error and the help must show.
struct ChoiceCase : NamedRow {
    Environment environment;
    bool german;
};

// The rows pin the precedence. A non-empty LC_ALL wins, then LC_MESSAGES, then LANG. The LANGUAGE
// list counts only when the chosen locale is neither C nor POSIX nor unset. The first spoken entry
// of the list decides, and when none of the list is spoken, the row with a German LANG still
// expects German.
const ChoiceCase kChoices[] = {
    {"NothingSet", {}, false},
    {"GermanLocale", {"LANG=de_DE.UTF-8"}, true},
    {"GermanWithoutCountry", {"LANG=de"}, true},
    {"GermanWithModifier", {"LANG=de_DE@euro"}, true},
    {"LanguageListInTheCLocale", {"LANGUAGE=de", "LANG=C"}, false},
    {"LanguageListWithoutALocale", {"LANGUAGE=de"}, false},
    {"LanguageListBeforeTheLocale", {"LANGUAGE=de", "LANG=en_US.UTF-8"}, true},
    {"FirstSpokenOfTheList", {"LANGUAGE=fr:de:en", "LANG=en_GB.UTF-8"}, true},
    {"EnglishFirstInTheList", {"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, false},
    {"NoneOfTheListSpoken", {"LANGUAGE=fr:it", "LANG=de_DE.UTF-8"}, true},
    {"LcAllCBeforeGermanLang", {"LC_ALL=C", "LANG=de_DE.UTF-8"}, false},
    {"LcAllPosixBeforeTheList", {"LC_ALL=POSIX", "LANGUAGE=de", "LANG=de_DE.UTF-8"}, false},
    {"LcAllGermanBeforeEnglishLang", {"LC_ALL=de_AT.UTF-8", "LANG=en_US.UTF-8"}, true},
    {"EmptyLcAllIsNotSet", {"LC_ALL=", "LANG=de_DE.UTF-8"}, true},
    {"LcMessagesGermanBeforeLang", {"LC_MESSAGES=de_CH.UTF-8", "LANG=C"}, true},
    {"LcMessagesCBeforeGermanLang", {"LC_MESSAGES=C", "LANG=de_DE.UTF-8"}, false},
    {"LanguageNotSpoken", {"LANG=fr_FR.UTF-8"}, false},
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

// An unknown option is used because the program refuses it before reading any command, so the same
// two runs serve every row.
TEST_P(LanguageChoice, SpeaksInUsageErrorsAndHelp) {
    const ChoiceCase& row = GetParam();
    const ProgramRun error = RunIn(row.environment, {"--bogus"});
    EXPECT_EQ(error.status, kUsage);
    EXPECT_EQ(error.err, row.german ? kGermanUnknownOption : kEnglishUnknownOption);
    const ProgramRun help = RunIn(row.environment, {"--help"});
    // Only the first word of the help is checked, "Aufruf: " in German and "Usage: " in English.
    EXPECT_TRUE(help.out.starts_with(row.german ? "Aufruf: " : "Usage: ")) << help.out;
}

INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoice, ::testing::ValuesIn(kChoices), RowName());

// ---- German, through the program

std::string GermanUsage(const std::string& message, const std::string& command = "") {
    // The German counterpart of the hint line; as in English, a given command must carry its
    // trailing space.
    return "drubin-convert: " + message + "\n'drubin-convert " + command +
           "--help' liefert weitere Informationen.\n";
}

struct GermanCase : NamedRow {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// Each row names a full run: arguments, standard input, status and both outputs.
// CommaInAListSeparatesValues shows that a failing list line still prints an empty line on
// standard output while the error names the line number.
const std::vector<GermanCase>& GermanCases() {
    static const std::vector<GermanCase> cases{
        {"NoCommand", {}, "", kUsage, "", GermanUsage("kein Befehl angegeben")},
        {"UnknownCommand",
         {"convert", "3"},
         "",
         kUsage,
         "",
         GermanUsage("unbekannter Befehl \"convert\"")},
        {"OptionOfAnotherCommand",
         {"metric", "--to", "m", "1"},
         "",
         kUsage,
         "",
         GermanUsage("unbekannte Option \"--to\" für metric", "metric ")},
        {"MissingValue",
         {"feet-inches"},
         "",
         kUsage,
         "",
         GermanUsage("fehlender Wert: feet-inches erwartet FEET [INCHES [FRACTION]]",
                     "feet-inches ")},
        {"TooManyValues",
         {"metric", "5", "1/2"},
         "",
         kUsage,
         "",
         GermanUsage("zu viele Werte: metric erwartet LENGTH; setzen Sie eine gemischte Zahl in "
                     "Anführungszeichen, wie \"5 1/2\"",
                     "metric ")},
        {"OptionWithoutValue",
         {"metric", "1", "--from"},
         "",
         kUsage,
         "",
         GermanUsage("Option '--from' braucht einen Wert (cm, m, mm)", "metric ")},
        {"NameOfNoOptionValue",
         {"weight", "--from", "pfund", "1"},
         "",
         kUsage,
         "",
         GermanUsage("\"pfund\" ist kein Wert von '--from' (lb, kg)", "weight ")},
        {"ValueGivenToSwitch",
         {"metric", "--feet=ja", "1"},
         "",
         kUsage,
         "",
         GermanUsage("Option '--feet' nimmt keinen Wert an", "metric ")},
        {"ScaleOptionWithoutScale",
         {"to-scale", "1", "--scale"},
         "",
         kUsage,
         "",
         GermanUsage("Option '--scale' braucht einen Maßstab: " + ScaleNamesList() + " oder 1:R",
                     "to-scale ")},
        {"TsvWithoutAList",
         {"metric", "--tsv", "1"},
         "",
         kUsage,
         "",
         GermanUsage("--tsv gilt für Listen: geben Sie '-' oder --input FILE an", "metric ")},
        {"ScalesReadNoList",
         {"scales", "-"},
         "",
         kUsage,
         "",
         GermanUsage("scales liest keine Liste", "scales ")},
        {"TwoQuestionsOfATool",
         {"speed", "--mph", "20", "--kmh", "30", "3"},
         "",
         kUsage,
         "",
         GermanUsage("geben Sie nur eine von --mph, --kmh und --table an", "speed ")},
        // A comma separates a list's values in every language; "2,5" is two.
        {"CommaInAListSeparatesValues",
         {"temperature", "-"},
         "2,5\n",
         kFailed,
         "\n",
         "Zeile 1: zu viele Werte: temperature erwartet höchstens 1, getrennt durch Kommas oder "
         "Tabulatoren\n"},
    };
    return cases;
}

class German : public ::testing::TestWithParam<GermanCase> {};

TEST_P(German, SaysWhatTheTableSays) {
    const GermanCase& row = GetParam();
    // Every row runs in the German environment; only the input and arguments vary.
    const ProgramRun run = RunIn(kGerman, row.arguments, row.input);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.status, row.status);
}

INSTANTIATE_TEST_SUITE_P(Messages, German, ::testing::ValuesIn(GermanCases()), RowName());

// Values read the same in every language: a point is the decimal mark, and a
// comma separates the values of a list line.
TEST(GermanValues, ReadAsInEnglish) {
    // "2,5" as a list line must print exactly what the two separate values 2 and 5 print, and
    // something other than the single value 2.5.
    const ProgramRun list = RunIn(kGerman, {"weight", "-"}, "2,5\n");
    const ProgramRun twoValues = RunIn(kGerman, {"weight", "2", "5"});
    ASSERT_EQ(twoValues.status, 0) << twoValues.err;
    EXPECT_EQ(list.out, twoValues.out);
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out, RunIn(kGerman, {"weight", "2.5"}).out);

    const ProgramRun point = RunIn(kGerman, {"metric", "2.5"});
    EXPECT_EQ(point.status, 0) << point.err;
    // As an argument, a comma is no decimal mark: "2,5" fails as a value and is quoted at the
    // start of the message.
    const ProgramRun comma = RunIn(kGerman, {"metric", "2,5"});
    EXPECT_EQ(comma.status, kFailed);
    EXPECT_TRUE(comma.err.starts_with("drubin-convert: \"2,5\" ")) << comma.err;
}

// ---- The help, line by line

std::vector<std::string> Lines(const std::string& text) {
    // Splits on newlines; a trailing newline adds no empty last line, and a text without one still
    // yields its last line.
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every word the program reads or shows as a name: the program's, the
// commands', their options' and values', the scales', and the place-holders
// of its usage lines.
const std::set<std::string, std::less<>>& Names() {
    // Built once, on the first call, by a lambda run in place; the transparent comparator lets
    // contains take the word without making a copy of a key type.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> made{
            "drubin-convert", "COMMAND", "OPTIONS", "VALUE",  "FILE",     "NAME", "-",
            "--input",        "--tsv",   "-h",      "--help", "--version"};
        // Each command adds its name, its value place-holders, and each option's flag, value name
        // and value names.
        for (const Command& command : Commands()) {
            made.emplace(command.name);
            for (const ValueSlot& value : command.values) {
                made.emplace(value.name);
            }
            for (const CommandOption& option : command.options) {
                made.emplace(option.flag);
                made.emplace(option.valueName);
                for (const OptionValue& value : option.values) {
                    made.emplace(value.name);
                }
            }
        }
        std::istringstream scales(ScaleNamesList());
        // std::ws drops the space after each comma, so "Z, N, N-UK" gives "Z", "N" and "N-UK".
        for (std::string scale; std::getline(scales >> std::ws, scale, ',');) {
            made.insert(scale);
        }
        return made;
    }();
    return names;
}

// Counts digits, points, slashes, colons and minus signs, so "1:87.1", "3/8" and "-" qualify; an
// empty word qualifies as well, since no character fails.
bool IsNumber(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == ':' || c == '-';
    });
}

// Whether the line holds nothing but names and numbers, between the marks
// of a usage line.
bool OnlyNames(const std::string& line) {
    // Marks of a usage line become spaces, so "[--from=cm|m]" splits into "--from", "cm" and "m".
    std::string words = line;
    std::replace_if(
        words.begin(), words.end(),
        [](char c) { return std::string_view("[]|,=()\"").find(c) != std::string_view::npos; },
        ' ');
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        // A repeatable place-holder such as "VALUE..." is looked up as "VALUE"; a bare "..."
        // leaves an empty word, which IsNumber accepts.
        if (word.ends_with("...")) {
            word.resize(word.size() - 3);
        }
        if (!IsNumber(word) && !Names().contains(word)) {
            return false;
        }
    }
    return true;
}

// What the program prints for the command's example, line by line: a
// result, which the command line passes on from the page as it comes.
std::vector<std::string> ExampleResult(const Environment& environment, const Command& command) {
    // The command's example arguments follow its name, as the help shows it.
    std::vector<std::string> arguments{std::string(command.name)};
    arguments.insert(arguments.end(), command.example.begin(), command.example.end());
    return Lines(RunIn(environment, arguments).out);
}

// The German help says in German what the English help says in English:
// a line of it that the English help has too is only names, or a result.
void ExpectNoEnglishLeft(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& results) {
    const ProgramRun english = RunIn(kEnglish, arguments);
    const ProgramRun german = RunIn(kGerman, arguments);
    // A failed ASSERT here returns from this helper only, and the calling test goes on.
    ASSERT_EQ(german.status, 0) << german.err;
    // The two helps must differ somewhere, so a help that was never translated fails here even if
    // each line passed the checks below.
    ASSERT_NE(german.out, english.out);
    const std::vector<std::string> englishLines = Lines(english.out);
    for (const std::string& line : Lines(german.out)) {
        // A German line that the English help lacks passes outright; only lines shared with
        // English must be a result or names alone.
        const bool inEnglish =
            std::find(englishLines.begin(), englishLines.end(), line) != englishLines.end();
        const bool result = std::find(results.begin(), results.end(), line) != results.end();
        EXPECT_TRUE(!inEnglish || result || OnlyNames(line)) << "English left: " << line;
    }
}

class ConverterCommand : public ::testing::TestWithParam<Command> {};

TEST_P(ConverterCommand, HelpHasNoEnglishLeft) {
    const Command& command = GetParam();
    std::vector<std::string> results;
    // Results come from both languages because a result may differ between them; each gets the
    // two-space indent the help's lines are matched with.
    for (const Environment& environment : {kEnglish, kGerman}) {
        for (const std::string& line : ExampleResult(environment, command)) {
            results.push_back("  " + line);
        }
    }
    ExpectNoEnglishLeft({std::string(command.name), "--help"}, results);
}

// Only commands with a page are kept, since their help shows an example result.
std::vector<Command> ConverterCommands() {
    std::vector<Command> commands;
    std::copy_if(Commands().begin(), Commands().end(), std::back_inserter(commands),
                 [](const Command& command) { return command.page != nullptr; });
    return commands;
}

INSTANTIATE_TEST_SUITE_P(Pages, ConverterCommand, ::testing::ValuesIn(ConverterCommands()),
                         [](const auto& info) {
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The general help, less the lines of the tools' commands, whose summaries
// are the tools' own texts.
TEST(GeneralHelp, HasNoEnglishLeft) {
    std::vector<std::string> toolLines;
    for (const std::string& line : Lines(RunIn(kGerman, {"--help"}).out)) {
        // A line is excused when it starts with two spaces, a tool command's name and a space, so
        // that a command whose name begins another's is not matched by mistake.
        for (const Command& command : Commands()) {
            if (command.tool != nullptr &&
                line.starts_with("  " + std::string(command.name) + " ")) {
                toolLines.push_back(line);
            }
        }
    }
    ExpectNoEnglishLeft({"--help"}, toolLines);
}

// ---- The German manual page

std::string ReadText(const char* path) {
    // A file that does not open gives an empty text, which the manual tests then fail on.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Encodes a code point as UTF-8 in one to four bytes; for example 0xE4 gives 0xC3 followed by
// 0xA4.
std::string Utf8(unsigned long code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

// A line of the manual as its reader sees it: roff's "\-" a "-", its doubled
// backslash one, and a character written as \[uXXXX] itself.
std::string AsRead(const std::string& roff) {
    std::string text;
    for (std::size_t at = 0; at < roff.size(); ++at) {
        // For "\[u00E4]" the hex digits between "\[u" and "]" are decoded, and at moves to the "]"
        // so that the loop's increment steps past it.
        if (roff.compare(at, 3, "\\[u") == 0) {
            const std::size_t end = roff.find(']', at);
            text += Utf8(std::stoul(roff.substr(at + 3, end - at - 3), nullptr, 16));
            at = end;
        } else if (roff.compare(at, 2, "\\-") == 0 || roff.compare(at, 2, "\\\\") == 0) {
            // The increment skips the backslash and keeps the character after it, so "\-" reads
            // "-" and a doubled backslash reads as one.
            text += roff[++at];
        } else {
            text += roff[at];
        }
    }
    return text;
}

// Each example of the German page, run by a shell in German, prints the
// lines that follow it.
TEST(GermanManual, ExamplesPrintWhatTheyShow) {
    const std::vector<std::string> page = Lines(ReadText(DRUBIN_CONVERT_GERMAN_MANUAL));
    // Only the first no-fill block, from ".nf" to ".fi", is read for examples.
    const auto begin = std::find(page.begin(), page.end(), ".nf");
    const auto end = std::find(begin, page.end(), ".fi");
    ASSERT_NE(end, page.end());
    std::vector<std::pair<std::string, std::string>> examples;
    for (auto line = begin + 1; line != end; ++line) {
        // A line starting with "$ " opens a new example; every later line, until the next one, is
        // output it must print, read as the reader sees it.
        if (line->starts_with("$ ")) {
            examples.emplace_back(AsRead(line->substr(2)), "");
        } else {
            examples.back().second += AsRead(*line) + "\n";
        }
    }
    ASSERT_FALSE(examples.empty());
    const std::string folder = std::filesystem::path(DRUBIN_CONVERT_PROGRAM).parent_path().string();
    Environment environment = kGerman;
    // The program's own folder comes first on PATH, so the shell finds drubin-convert by name,
    // followed by the usual system folders.
    environment.push_back("PATH=" + folder + ":/usr/bin:/bin");
    for (const auto& [command, shown] : examples) {
        if (shown.empty()) {
            continue;  // one that needs a file of the reader's own
        }
        // Each command runs through /bin/sh with no standard input, so pipes and quoting in the
        // example work as the page shows them.
        const ProgramRun run = RunProgramIn(environment, "/bin/sh", {"-c", command});
        EXPECT_EQ(run.out, shown) << command;
        EXPECT_EQ(run.status, 0) << command << "\n" << run.err;
    }
}

// Its sections have German titles, and it has every entry of the English
// page, each a command, an option, a scale or an exit status, by the same
// names.
TEST(GermanManual, HasGermanTitlesAndEveryEntry) {
    const std::vector<std::string> german = Lines(ReadText(DRUBIN_CONVERT_GERMAN_MANUAL));
    const std::vector<std::string> english = Lines(ReadText(DRUBIN_CONVERT_MANUAL));
    std::vector<std::string> titles;
    for (const std::string& line : german) {
        // Every section title must be one the English page does not have word for word, which
        // keeps an untranslated title from passing.
        if (line.starts_with(".SH ")) {
            titles.push_back(AsRead(line));
            EXPECT_EQ(std::find(english.begin(), english.end(), line), english.end()) << line;
        }
    }
    ASSERT_FALSE(titles.empty());
    // The first title is compared after AsRead, which leaves plain letters as they are.
    EXPECT_EQ(titles.front(), ".SH BEZEICHNUNG");
    // The bound keeps a ".TP" on the last line from reading past the end; the line after each
    // ".TP" names an entry and must appear verbatim in the German page.
    for (auto line = english.begin(); line + 1 < english.end(); ++line) {
        if (*line == ".TP") {
            EXPECT_NE(std::find(german.begin(), german.end(), *(line + 1)), german.end())
                << *(line + 1);
        }
    }
}

}  // namespace
