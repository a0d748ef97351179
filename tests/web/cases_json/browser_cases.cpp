/*
 * Builds the cases that browser tests put to the converter pages, and the JSON they read. The
 * cases come from three sources: the page case tables, the German conversion and refusal rows, and
 * every line of the files under given folders. The table cases are kept only when ChoicesOn
 * accepts their clicks. CaseJson runs one case through ConvertCall in the case's language and
 * records the core's answer next to the inputs and, when known, what the window showed.
 * ToolCasesJson writes the tool tables with each row's expected text rather than a computed
 * answer.
 */
#include "tests/web/cases_json/browser_cases.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/scale_tables.h"
#include "forms/tool_description.h"
#include "language/translation.h"
#include "pages/converter_pages.h"
#include "pages/page_values.h"
#include "tests/cases/case_tables.h"
#include "tests/cases/german_page_cases.h"
#include "tests/cases/tool_case.h"
#include "tests/support/json_writing.h"
#include "tests/support/language_guard.h"
#include "tools/tool_list.h"
#include "web/core/core_api.h"

namespace {

// Members are written in the object's iteration order, separated by commas; a member that holds no
// string is read with std::get<long long>.
std::string ObjectJson(const FlatObject& object) {
    std::string json;
    for (const auto& [name, member] : object) {
        json.append(json.empty() ? "" : ",").append(JsonString(name)).append(":");
        if (const auto* text = std::get_if<std::string>(&member)) {
            json.append(JsonString(*text));
        } else {
            json.append(std::to_string(std::get<long long>(member)));
        }
    }
    return "{" + json + "}";
}

// The page index is not bounds-checked; it must be a valid index into ConverterPages().
const PageDescriptor& PageAt(int page) {
    return *ConverterPages()[static_cast<std::size_t>(page)];
}

// Only the Globals alternative counts. Any other result of ChoicesOn drops the case from
// TableCases and GermanTableCases.
bool OffersChoices(const BrowserCase& browserCase) {
    return std::holds_alternative<Globals>(
        ChoicesOn(PageAt(browserCase.page), browserCase.choices));
}

// The core's answer as the page gets it from the WebAssembly core.
std::string ConversionJson(const PageConversion& conversion) {
    // Each problem becomes a {control, message} object, in the order the conversion lists them.
    JsonList problems = JsonArray();
    for (const BoxProblem& problem : conversion.problems) {
        problems.add(
            JsonObject().text("control", problem.control).text("message", problem.message).done());
    }
    return JsonObject()
        .text("result", conversion.result)
        .add("problems", problems.done())
        .text("reason", conversion.reason)
        .done();
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    // Binary mode keeps carriage returns, so a CRLF file yields lines ending in '\r'.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // With no line feed left, find gives npos and min clips it to the end, so a last line
        // without '\n' still counts. "a\nb" and "a\nb\n" both give {"a","b"}, while "a\n\nb" gives
        // {"a","","b"}.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> StoredLines(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> lines;
    for (const std::filesystem::path& folder : folders) {
        // A path that is missing or is not a directory is skipped rather than failing.
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                const std::vector<std::string> more = LinesOf(entry.path());
                lines.insert(lines.end(), more.begin(), more.end());
            }
        }
    }
    // Sorting before unique removes duplicates across all files and gives the same order whatever
    // order the directory walk takes.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // A browser can type UTF-8 alone.
    std::erase_if(lines, [](const std::string& line) { return !IsUtf8(line); });
    return lines;
}

// A case of a table as the page is given it: the last click on an array and
// the last text typed into a box count.
BrowserCase FromRow(std::string name, const PageCase& row) {
    BrowserCase browserCase{std::move(name), row.page, {}, {}, {}};
    for (const auto& [array, index] : row.clicks) {
        browserCase.choices.insert_or_assign(std::string(array), index);
    }
    for (const auto& [box, text] : row.typed) {
        browserCase.texts.insert_or_assign(std::string(box), text);
    }
    const std::string_view resultBox = ConverterPages()[row.page]->common.resultBox;
    for (const auto& [box, text] : row.shown) {
        if (box == resultBox) {
            // Trailing spaces are cut: for "12.5  ", find_last_not_of gives 3 and substr keeps
            // "12.5". An all-space text gives npos + 1, which wraps to 0, and so an empty result.
            browserCase.windowResult = text.substr(0, text.find_last_not_of(' ') + 1);
        }
    }
    return browserCase;
}

// The texts as a reader of the language in use types them, with its decimal mark.
FlatObject WithDecimalMarks(FlatObject texts) {
    for (auto& [box, member] : texts) {
        // Only string members are changed; numbers are left as they are.
        if (auto* text = std::get_if<std::string>(&member)) {
            *text = WithDecimalMark(*text);
        }
    }
    return texts;
}

}  // namespace

std::vector<BrowserCase> TableCases() {
    std::vector<BrowserCase> cases;
    for (const CaseTable& table : CaseTables()) {
        for (const PageCase& row : table.cases) {
            // A case name joins the table and row names, such as "Lengths_Zero" for table
            // "Lengths" and row "Zero".
            BrowserCase browserCase = FromRow(table.name + "_" + row.name, row);
            if (OffersChoices(browserCase)) {
                cases.push_back(std::move(browserCase));
            }
        }
    }
    return cases;
}

std::vector<BrowserCase> GermanTableCases() {
    std::vector<BrowserCase> cases;
    const auto add = [&cases](std::string name, const PageCase& row, std::string problem) {
        BrowserCase browserCase = FromRow(std::move(name), row);
        // Marking the case "de" makes CaseJson convert it and write its texts in German.
        browserCase.language = "de";
        // A value refused gives no result, whatever the window makes of it.
        browserCase.shown =
            PageShows{problem.empty() ? browserCase.windowResult : "", std::move(problem)};
        if (OffersChoices(browserCase)) {
            cases.push_back(std::move(browserCase));
        }
    };
    for (const PageCase& row : german_page_cases::Conversions()) {
        // Conversion rows pass an empty problem, so they keep the result the window showed.
        add("GermanConversions_" + row.name, row, {});
    }
    for (const german_page_cases::Refusal& row : german_page_cases::Refusals()) {
        add("GermanRefusals_" + row.name, row, row.problem);
    }
    return cases;
}

std::vector<BrowserCase> CorpusCases(const std::vector<std::filesystem::path>& folders) {
    std::vector<BrowserCase> cases;
    const std::vector<std::string> lines = StoredLines(folders);
    // Every page and every text box except the result box gets one case per stored line, so the
    // number of cases is the number of such boxes times the number of lines.
    for (int page = 0; page < static_cast<int>(ConverterPages().size()); ++page) {
        const PageDescriptor& descriptor = PageAt(page);
        for (const TextBox& box : descriptor.convert.texts) {
            if (box.control == descriptor.common.resultBox) {
                continue;
            }
            FlatObject choices;
            for (const OptionBinding& binding : descriptor.options) {
                // Each option array whose custom box is this box gets kCustomScaleIndex in the
                // case's choices.
                if (CustomBoxOf(descriptor, binding.array) == box.control) {
                    choices.emplace(std::string(binding.array), kCustomScaleIndex);
                }
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The number in a name is the line's place in the sorted list, so names shift when
                // lines are added to the folders.
                cases.push_back({std::string(box.control) + "_" + std::to_string(i),
                                 page,
                                 choices,
                                 FlatObject{{std::string(box.control), lines[i]}},
                                 {}});
            }
        }
    }
    return cases;
}

std::string CaseJson(const BrowserCase& browserCase) {
    // The guard covers ConvertCall and the JSON below, so the core answers in the case's language.
    const LanguageGuard speaking(browserCase.language);
    const PageConversion conversion =
        ConvertCall(browserCase.page, browserCase.choices, browserCase.texts);
    // Only the first problem goes into "problem" and "control"; the full list stays under "core".
    // With no problems, a default BoxProblem is used.
    const BoxProblem first =
        conversion.problems.empty() ? BoxProblem{} : conversion.problems.front();
    JsonList json = JsonObject();
    json.text("name", browserCase.name)
        .number("page", browserCase.page)
        .add("choices", ObjectJson(browserCase.choices))
        .add("texts", ObjectJson(browserCase.texts))
        .text("result", conversion.result)
        .text("problem", first.message)
        .text("control", first.control)
        .text("reason", conversion.reason)
        .add("core", ConversionJson(conversion))
        .text("language", browserCase.language);
    // In this file only GermanTableCases sets shown.
    if (browserCase.shown) {
        const PageShows& shown = *browserCase.shown;
        json.add("shown",
                 JsonObject().text("result", shown.result).text("problem", shown.problem).done());
        // Every box of a page takes a number.
        const FlatObject marked = WithDecimalMarks(browserCase.texts);
        // The marked texts are written only for a case that shows a result and whose texts the
        // decimal mark changes.
        if (!shown.result.empty() && marked != browserCase.texts) {
            json.add("textsWithDecimalMark", ObjectJson(marked));
        }
    }
    return json.done();
}

std::string ToolCasesJson() {
    std::vector<ToolCase> rows = ToolCases();
    // The German rows follow the others, in one list.
    rows.insert(rows.end(), GermanToolCases().begin(), GermanToolCases().end());
    JsonList cases = JsonArray();
    for (const ToolCase& row : rows) {
        const LanguageGuard speaking(row.language);
        // The result of FindTool is dereferenced without a check, so each row's tool must exist;
        // ToolCaseTest asserts this for the same rows.
        const ToolDescription& tool = *FindTool(row.tool);
        JsonList texts = JsonObject();
        JsonList marked = JsonObject();  // with the decimal mark; a scale as named
        bool anyMarked = false;
        for (const auto& [field, text] : row.texts) {
            texts.text(field, text);
            // Only Value fields take the decimal mark; any other field keeps its text as typed.
            const bool number = FindField(tool, field)->kind == FieldKind::Value;
            const std::string withMark = number ? WithDecimalMark(text) : text;
            marked.text(field, withMark);
            anyMarked = anyMarked || withMark != text;
        }
        JsonList choices = JsonObject();
        for (const auto& [choice, index] : row.choices) {
            choices.number(choice, index);
        }
        // The expected text is the problem followed by the lines, joined with line feeds. With
        // problem "" and lines {"a","b"} it is "a\nb"; with problem "p" and line "a" it is "p\na".
        std::string expected = row.problem;
        for (const std::string& line : row.lines) {
            expected.append(expected.empty() ? "" : "\n").append(line);
        }
        JsonList json = JsonObject();
        json.text("name", row.name)
            .text("tool", row.tool)
            .number("question", static_cast<long long>(row.question))
            .add("texts", texts.done())
            .add("choices", choices.done())
            .text("expected", expected)
            .text("figureTitle", row.figureTitle)
            .text("language", row.language);
        // The marked texts are added only for a row without a problem in which at least one text
        // changed.
        if (row.problem.empty() && anyMarked) {
            json.add("textsWithDecimalMark", marked.done());
        }
        cases.add(json.done());
    }
    return cases.done();
}
