#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "web/core/flat_object.h"

// What a table says the page shows after Convert: the window's result, or for
// a value the browser refuses the problem the core names after the value
// ("hat den Nenner 0"), or why there is no result.
struct PageShows {
    std::string result;
    std::string problem;
};

// Conversions as the browser page is given them: the page, the options
// clicked ({"Array": Index}) and the texts typed ({"Control": "text"}), in
// the language the page speaks.
struct BrowserCase {
    std::string name;
    int page = 0;
    FlatObject choices;
    FlatObject texts;
    std::string windowResult;  // the window's result box less trailing blanks
    std::string language = "en";
    // Where the table types its values as the browser reads them, what the
    // page shows for them; the other tables leave that to the core's answer.
    std::optional<PageShows> shown = {};
};

// Every case of the shared tables whose options the page offers.
std::vector<BrowserCase> TableCases();

// Every case of the German tables (tests/cases/german_page_cases.h) whose
// options the page offers, in German, with what the page shows.
std::vector<BrowserCase> GermanTableCases();

// Each line of every stored input in `folders` (the fuzz corpora) typed into
// every box of every page with its entry choices, and into every custom ratio
// box with its custom scale chosen. Texts that are no UTF-8 are left out: a
// browser cannot type them.
std::vector<BrowserCase> CorpusCases(const std::vector<std::filesystem::path>& folders);

// {"name", "page", "choices", "texts", "result", "problem", "control",
// "reason", "core", "language"}: "core" is what the core answers
// (ConvertCall) in the case's language, the others are taken from it for a
// quick look: "result" the result, "problem" and "control" the first message
// beside a box and that box, "reason" why the result is empty. A case with
// what the page shows has it as "shown" ({"result", "problem"}) and, where it
// gives a result for values with a decimal point, those values with the
// language's decimal mark as "textsWithDecimalMark".
std::string CaseJson(const BrowserCase& browserCase);

// Every tool's cases (tests/cases/tool_case.h), the German ones after them,
// as the browser page is given them: [{"name", "tool", "question", "texts",
// "choices", "expected", "figureTitle", "language"}], "expected" the answer's
// lines, one per line, or its message. A case answered in a language whose
// decimal mark is not the point, for values with a decimal point, has those
// values with the language's mark as "textsWithDecimalMark" (scales stay as named).
std::string ToolCasesJson();
