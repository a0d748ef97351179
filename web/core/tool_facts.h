#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/tool_description.h"
#include "web/core/flat_object.h"
#include "web/core/page_facts.h"

// The modeller's tools as the browser page shows them, from their
// descriptions and the rows of their windows: the same captions, spoken names
// and control names, never written again, in the language in use.

struct FieldFacts {
    std::string control;
    std::string label;
    std::string labelControl;
    std::string spoken;
    bool scale;           // a scale by name or 1:R; else a value
    std::string meaning;  // a scale field's line that says what the scale is
    std::string units;    // the choice of its unit, shown beside it
    std::string start;    // its text at first
    std::string help;
    std::string onlyWhileChoice;  // read only while this choice ...
    int onlyWhileIndex;           // ... has this Index
};

struct ChoiceFacts {
    std::string control;
    std::string legend;
    std::string frame;  // the window's frame of the options
    std::vector<OptionFacts> options;
    int start;
    bool beside;  // a field's units, beside it
};

struct QuestionFacts {
    std::string caption;
    std::vector<std::string> reads;  // the fields and choices it reads
};

struct ButtonFacts {
    std::string control;
    std::string caption;
    std::string tip;
};

struct ToolFacts {
    std::string name;  // its address: "speed"
    std::vector<std::string> formerAddresses;
    std::string caption;
    std::string questionChoice;  // the options that pick the question
    std::string questionLegend;
    std::vector<QuestionFacts> questions;
    std::vector<FieldFacts> fields;
    std::vector<ChoiceFacts> choices;
    bool asTyped;
    std::vector<ButtonFacts> buttons;
    std::string result;  // the result box; empty when the figure is the answer
    std::string resultLabel;
    std::string resultSpoken;
    std::string figure;  // the place of the figure; empty when it draws none
    std::string figureSpoken;
    bool paper;  // the figure prints at its true size and saves as PDF
    std::string fileName;
    std::vector<std::string> scales;  // the names a scale field offers
};

std::vector<ToolFacts> ToolsFacts();

// What the page hands a tool: the question asked, the texts of its fields and
// the Indexes chosen, by control; the rest as the tool starts.
ToolForm FormOfPage(const ToolDescription& tool, long long question, const FlatObject& texts,
                    const FlatObject& choices);
