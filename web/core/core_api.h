#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/figure.h"
#include "web/core/flat_object.h"
#include "web/core/page_conversion.h"
#include "web/core/page_facts.h"
#include "web/core/tool_facts.h"

// The calls of the browser page into the core. A call with a page, a tool or
// choices it cannot use gives no result and says why, never a number. What
// the core gives is in the language in use (UseLanguage), and it reads every
// typed text as a reader of that language types it (ReadDecimalMark).

// A language the core speaks, named in that language: {"de", "Deutsch"}.
struct LanguageFacts {
    std::string code;
    std::string name;
};

// Every language the core speaks, English first; the language in use stays.
std::vector<LanguageFacts> LanguagesCall();

// Everything the page shows that does not follow what the user does.
struct Catalogue {
    std::string version;  // "Version 4.2.4"
    std::string title;
    std::vector<PageFacts> pages;
    std::vector<ToolFacts> tools;
};

// In the language in use.
const Catalogue& CatalogueCall();

// The captions of the page (its tab number) that follow the choices
// `chosen`, {"Array": Index}; none for a page or choices it lacks.
std::vector<CaptionFacts> CaptionsCall(int page, const FlatObject& chosen);

// Convert on the page with the choices `chosen`, {"Array": Index}, and the typed texts
// {"Control": "text"} (see PageConversion).
PageConversion ConvertCall(int page, const FlatObject& chosen, const FlatObject& texts);

// What a scale typed in a tool's scale box is, or why it names none.
std::string ScaleMeaningCall(std::string_view typed);

// A figure as the page shows it: its drawing as SVG and its size in mm.
struct FigureShown {
    std::string title;
    double width;
    double height;
    std::string svg;
};

// A tool's answer: its lines, or why there are none, and its figure.
struct ToolReply {
    std::vector<std::string> lines;
    std::string problem;
    std::optional<FigureShown> figure;
};

// The answer of the tool `name` to the question asked (its Index), the texts of its
// fields and the Indexes chosen, by control.
ToolReply AnswerCall(std::string_view name, long long question, const FlatObject& texts,
                     const FlatObject& choices);

// The tool's figure for the same as a PDF document's bytes; empty when the
// tool draws none for it. The browser's build writes it in plain ASCII.
std::string FigurePdfCall(std::string_view tool, long long question, const FlatObject& texts,
                          const FlatObject& choices);
