#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "web/core/flat_object.h"

// Conversions as the browser page is given them: the page, the options
// clicked ({"Array": Index}) and the texts typed ({"Control": "text"}).
struct BrowserCase {
    std::string name;
    int page = 0;
    FlatObject choices;
    FlatObject texts;
    std::string windowResult;  // the window's result box less trailing blanks
};

// Every case of the shared tables whose options the page offers.
std::vector<BrowserCase> TableCases();

// Each line of every stored input in `folders` (the fuzz corpora) typed into
// every box of every page with its entry choices, and into every custom ratio
// box with its custom scale chosen. Texts that are no UTF-8 are left out: a
// browser cannot type them.
std::vector<BrowserCase> CorpusCases(const std::vector<std::filesystem::path>& folders);

// {"name", "page", "choices", "texts", "result", "problem", "control",
// "reason", "core"}: "core" is what the core answers (ConvertCall),
// the others are taken from it for a quick look: "result" the
// result, "problem" and "control" the first message beside a box and that
// box, "reason" why the result is empty.
std::string CaseJson(const BrowserCase& browserCase);

// Every tool's cases (tests/cases/tool_case.h) as the browser page is given
// them: [{"name", "tool", "question", "texts", "choices", "expected",
// "figureTitle"}], "expected" the answer's lines, one per line, or its message.
std::string ToolCasesJson();
