#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/value_reading.h"
#include "tests/cases/case_tables.h"
#include "tests/cases/german_page_cases.h"
#include "tests/cli/converter_run.h"

// The window's own tables of cases, run through the built drubin-convert: the
// options clicked become options, the texts typed become values, and the
// program prints what the result box shows, less its trailing blanks, or
// fails where the box stays empty. A case that the command line cannot say
// (a choice or a custom ratio the window never hands over, an empty box
// before a filled one) is left out when the tests are made. The German table
// runs for a German user, its values typed as in English.
namespace {

struct PageOnCommandLine {
    std::string_view command;
    std::vector<std::string_view> valueBoxes;  // in the order of the command's values
    std::string_view resultBox;
};

// By tab number.
const std::vector<PageOnCommandLine>& Pages() {
    static const std::vector<PageOnCommandLine> pages{
        {"metric", {"InputValue"}, "OutputValue"},
        {"feet-inches", {"InputFeet", "InputInches", "InputFraction"}, "OutputValue2"},
        {"to-scale", {"Input3"}, "OutputValue3"},
        {"from-scale", {"Input5"}, "OutputValue5"},
        {"temperature", {"InputTemp"}, "OutputValue4"},
        {"weight", {"LargeMass", "SmallMass"}, "OutputValue6"},
        {"scale-to-scale", {"Input6"}, "OutputValue7"},
    };
    return pages;
}

constexpr std::string_view kFractionList = "InputFraction";
constexpr std::string_view kNoFraction = "(none)";

// An option of the window and the arguments that select it.
struct OptionArguments {
    std::string_view array;
    int index;
    std::vector<std::string> arguments;
};

struct ScaleArray {
    std::string_view array, flag, customBox;
};

const ScaleArray kScaleArrays[] = {
    {"ToScale", "--scale", "CustomScale"},
    {"FromScale", "--scale", "CustomScale2"},
    {"ConvertFromScale", "--from-scale", "CustomScaleFrom"},
    {"ConvertToScale", "--to-scale", "CustomScaleTo"},
};
constexpr int kCustomScale = 11;

const std::vector<OptionArguments>& OptionTable() {
    static const std::vector<OptionArguments> table = [] {
        std::vector<OptionArguments> rows{
            {"FeetInches", 0, {"--feet"}},
            {"FeetInches", 1, {}},
        };
        const auto add = [&rows](std::string_view array, std::string flag,
                                 std::vector<std::string> names) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                rows.push_back({array, static_cast<int>(i), {flag, names[i]}});
            }
        };
        add("ConvertFrom", "--from", {"m", "cm", "mm"});
        add("ConvertTo", "--nearest", {"2", "4", "8", "16", "32"});
        add("ConvertTo2", "--to", {"m", "cm", "mm"});
        add("RoundSelect", "--places", {"0", "2", "4"});
        for (const std::string_view units : {"InUnits", "ScaleUnits", "ScaleInUnits"}) {
            add(units, "--unit", {"mi", "ft", "in", "m", "cm", "mm"});
        }
        for (const std::string_view groupings : {"OutUnits2", "OutUnits"}) {
            add(groupings, "--as", {"mi-ft-in", "ft-in", "in", "m-cm-mm", "cm-mm", "mm"});
        }
        add("FromCorF", "--from", {"c", "f"});
        add("Mass", "--from", {"lb", "kg"});
        for (const ScaleArray& scales : kScaleArrays) {
            add(scales.array, std::string(scales.flag),
                {"Z", "N", "HO", "OO", "S", "O", "1:20.3", "1:22.5", "1:24", "1:29", "1:32"});
        }
        return rows;
    }();
    return table;
}

template <typename Pairs>
std::optional<std::string> TextOf(const Pairs& pairs, std::string_view control) {
    for (const auto& [name, text] : pairs) {
        if (name == control) {
            return text;
        }
    }
    return std::nullopt;
}

// The arguments that select a clicked option, or none when the command line has none.
std::optional<std::vector<std::string>> ArgumentsFor(const PageCase& row, std::string_view array,
                                                     int index) {
    for (const ScaleArray& scales : kScaleArrays) {
        if (scales.array == array && index == kCustomScale) {
            // Only a ratio that the window takes as typed; it clamps the others.
            const auto typed = TextOf(row.typed, scales.customBox).value_or("");
            if (typed.empty() || TextOf(row.shown, scales.customBox) != typed) {
                return std::nullopt;
            }
            return std::vector<std::string>{std::string(scales.flag), "1:" + typed};
        }
    }
    for (const OptionArguments& option : OptionTable()) {
        if (option.array == array && option.index == index) {
            return option.arguments;
        }
    }
    return std::nullopt;
}

struct CommandLineCase : NamedRow {
    std::vector<std::string> options;  // the command and its options
    std::vector<std::string> values;
    std::string result;           // the result box less its trailing blanks; empty: no result
    std::string language = "en";  // of the user the program runs for
    std::string problem = {};     // why it refuses, where the table says
};

std::optional<CommandLineCase> OnCommandLine(const PageCase& row, const std::string& table) {
    const PageOnCommandLine& page = Pages()[row.page];
    CommandLineCase line{{table + "_" + row.name}, {std::string(page.command)}, {}, {}};
    for (const auto& [array, index] : row.clicks) {
        const auto arguments = ArgumentsFor(row, array, index);
        if (!arguments) {
            return std::nullopt;
        }
        line.options.insert(line.options.end(), arguments->begin(), arguments->end());
    }
    for (const std::string_view box : page.valueBoxes) {
        const std::string text = TextOf(row.typed, box).value_or("");
        line.values.push_back(box == kFractionList && text == kNoFraction ? "" : text);
    }
    // Boxes left empty at the end are values left out; one before a filled box cannot be.
    while (!line.values.empty() && line.values.back().empty()) {
        line.values.pop_back();
    }
    if (line.values.empty() || std::any_of(line.values.begin(), line.values.end(),
                                           [](const auto& v) { return v.empty(); })) {
        return std::nullopt;
    }
    line.result = TextOf(row.shown, page.resultBox).value_or("");
    line.result.erase(line.result.find_last_not_of(' ') + 1);
    return line;
}

bool ValuesAccepted(const CommandLineCase& line, const PageOnCommandLine& page) {
    for (std::size_t i = 0; i < line.values.size(); ++i) {
        const ValueCheck check = page.valueBoxes[i] == kFractionList
                                     ? CheckFractionEntry(line.values[i])
                                     : CheckNumber(line.values[i]);
        if (!check.problem.empty()) {
            return false;
        }
    }
    return true;
}

// The cases the command line can say, split by whether it accepts their values.
std::vector<CommandLineCase> CasesOnCommandLine(bool accepted) {
    std::vector<CommandLineCase> cases;
    for (const CaseTable& table : CaseTables()) {
        for (const PageCase& row : table.cases) {
            auto line = OnCommandLine(row, table.name);
            if (line && ValuesAccepted(*line, Pages()[row.page]) == accepted) {
                cases.push_back(std::move(*line));
            }
        }
    }
    return cases;
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::string ListLine(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values) {
        line.append(line.empty() ? "" : ", ").append(value);
    }
    return line + "\n";
}

class GivesTheWindowsResult : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(GivesTheWindowsResult, ForValuesOnTheCommandLine) {
    const CommandLineCase& row = GetParam();
    const ProgramRun run = RunConverterIn(row.language, Joined(row.options, row.values));
    if (row.result.empty()) {
        // The window shows nothing; the command line says why, naming the value.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("drubin-convert: \"" + row.values[0] + "\"")) << run.err;
    } else {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, row.result + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_P(GivesTheWindowsResult, ForALineOfAList) {
    const CommandLineCase& row = GetParam();
    const ProgramRun run =
        RunConverterIn(row.language, Joined(row.options, {"-"}), ListLine(row.values));
    EXPECT_EQ(run.out, row.result + "\n");
    EXPECT_EQ(run.status, row.result.empty() ? 1 : 0);
    EXPECT_EQ(run.err.starts_with("line 1: \"" + row.values[0] + "\""), row.result.empty())
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(WindowCases, GivesTheWindowsResult,
                         ::testing::ValuesIn(CasesOnCommandLine(true)), RowName());

// The German table's rows that the command line can say, for a German user.
template <typename Row>
std::vector<CommandLineCase> InGerman(const std::vector<Row>& table) {
    std::vector<CommandLineCase> cases;
    for (const Row& row : table) {
        if (auto line = OnCommandLine(row, "German")) {
            line->language = "de";
            if constexpr (std::is_same_v<Row, german_page_cases::Refusal>) {
                line->problem = row.problem;
            }
            cases.push_back(std::move(*line));
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(German, GivesTheWindowsResult,
                         ::testing::ValuesIn(InGerman(german_page_cases::Conversions())),
                         RowName());

// Texts that the window reads as a number other than the one typed ("12abc"
// as 12, "abc" as 0): the command line refuses them and names the value.
class RefusesWhatTheWindowReadsOtherwise : public ::testing::TestWithParam<CommandLineCase> {};

bool NamesAValue(const ProgramRun& run, const CommandLineCase& row) {
    return std::any_of(row.values.begin(), row.values.end(), [&run](const auto& value) {
        return run.err.starts_with("drubin-convert: \"" + value + "\"");
    });
}

TEST_P(RefusesWhatTheWindowReadsOtherwise, NamingTheValue) {
    const CommandLineCase& row = GetParam();
    const ProgramRun run = RunConverterIn(row.language, Joined(row.options, row.values));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(NamesAValue(run, row)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(WindowCases, RefusesWhatTheWindowReadsOtherwise,
                         ::testing::ValuesIn(CasesOnCommandLine(false)), RowName());

// The German table's refusals: the value named, and the reason in German.
class RefusesInGerman : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(RefusesInGerman, SayingWhy) {
    const CommandLineCase& row = GetParam();
    const ProgramRun run = RunConverterIn(row.language, Joined(row.options, row.values));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(NamesAValue(run, row)) << run.err;
    EXPECT_TRUE(run.err.ends_with(" " + row.problem + "\n")) << run.err;
}

INSTANTIATE_TEST_SUITE_P(German, RefusesInGerman,
                         ::testing::ValuesIn(InGerman(german_page_cases::Refusals())), RowName());

}  // namespace
