#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/row_name.h"

// A question put to a modeller's tool as a user puts it in any front end:
// what is typed into each field and chosen in each group of options (the rest
// as the tool starts), and the answer's lines, the message of a refusal, or
// the title of the figure drawn. The window, the command line and the browser
// are each tested on every tool's table.
struct ToolCase : NamedRow {
    std::string tool;  // its name: "grade"
    std::size_t question = 0;
    std::vector<std::pair<std::string, std::string>> texts;  // by field
    std::vector<std::pair<std::string, int>> choices;        // by choice
    std::vector<std::string> lines;  // the answer; empty for a refusal or a figure alone
    std::string problem;             // the message of a refusal
    std::string figureTitle;         // the figure's title; empty where it draws none
    std::string language = "en";     // the language the front end speaks (see UseLanguage)
};

// Every tool's cases, each tool's table in tests/cases/tools/.
const std::vector<ToolCase>& ToolCases();

// Questions to every tool in German, tests/cases/tools/german_cases.cpp: their
// answers, a count in the singular and the plural, the decimal comma and a
// refusal of each tool. The values are typed as the command line reads them
// in every language, which the window and the browser read alike.
const std::vector<ToolCase>& GermanToolCases();
