#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "forms/tool_form.h"

// A modeller's tool as one description: what it asks, the values and choices
// it reads, how it answers, its commands on the command line and its address
// in the browser. Each front end builds every tool from this alone: the
// window its window and Tools menu entry, drubin-convert its commands, help,
// manual and completion, the browser page its section.
//
// Fields and choices are named by their controls in the window, which the
// browser page names them by too: a field "txtDistance" is labelled by
// "lblDistance", a group of options "optUnit" stands in the frame "fraUnit".

// A choice that holds a given Index.
struct ChoiceIs {
    std::string_view choice;
    int index = 0;
};

enum class FieldKind {
    Value,  // a number, a fraction or a mixed number, read by the strict reader
    Scale,  // a scale by name or as 1:R, picked from the named scales or typed
};

// A box the tool reads a value from.
struct ToolField {
    std::string_view control;    // "txtDistance"
    std::string_view label;      // "&Distance:", with its access key
    std::string_view spoken;     // what a screen reader calls the box: "Distance"
    std::string_view valueName;  // as the command line names it: "DISTANCE"
    FieldKind kind = FieldKind::Value;
    std::string_view units = {};  // the choice beside it that holds its unit
    std::string_view start = {};  // what it holds at first ("HO")
    ChoiceIs onlyWhile = {};      // read only while that choice holds; always with no choice
    std::string_view help = {};   // its tooltip
};

// A group of options, one chosen.
struct ToolChoice {
    std::string_view control;  // "optUnit"
    // The frame's caption; for the units beside a field, what a screen
    // reader calls the group.
    std::string_view legend = {};
    std::span<const std::string_view> captions = {};  // in Index order, with access keys
    int start = 0;                                    // chosen at first
};

// One question a tool answers, and the fields and choices it reads; the
// others cannot be typed or chosen while it is asked.
struct ToolQuestion {
    std::string_view caption;  // "The scale &speed of a timed run"
    std::span<const std::string_view> reads;
};

// ---- The command line

// A name on the command line for an Index of a choice.
struct OptionName {
    std::string_view name;
    int index;
};

enum class ToolOptionKind {
    Choice,  // --flag NAME: one of the names
    Switch,  // --flag alone: its choice takes the second name's Index, else the first's
    Value,   // --flag VALUE: the text of a field (a scale field takes NAME or 1:R)
};

struct ToolOption {
    std::string_view flag;  // "--unit"
    ToolOptionKind kind;
    // The choice or field it sets; for a Choice with no names of its own, the
    // names are the captions of that choice, the one chosen at first first.
    std::string_view sets;
    std::string_view meaning;                // one line of help
    std::span<const OptionName> names = {};  // the default first
    std::string_view valueName = {};         // Value: "V"
    ChoiceIs alsoSets = {};                  // given, it also makes this choice
};

// How a command asks one of the tool's questions: by one of the options
// `askedBy` (none: when no option asks another), where `when` ("--given=run")
// holds, the default of that option counting.
struct CommandQuestion {
    std::size_t question;
    std::span<const std::string_view> askedBy = {};
    std::string_view when = {};
    bool takesLists = true;  // its values may come as a list, one conversion a line
};

enum class FigureOutput {
    None,      // the command writes no figure
    Optional,  // --output FILE writes it beside the answer
    Required,  // the figure is the answer: --output FILE must be given
};

struct ToolCommand {
    std::string_view name;     // "speed"
    std::string_view summary;  // one line of help: "the scale speed of a model ..."
    std::span<const CommandQuestion> questions;  // the first is asked unless an option asks another
    std::span<const std::string_view> values;    // the fields it takes as VALUEs, in order
    std::span<const ToolOption> options;
    std::span<const std::string_view> example = {};  // the arguments of an example
    FigureOutput figure = FigureOutput::None;
};

// ---- The tool

enum class Answering {
    OnRequest,  // the Compute button, or Enter, answers
    AsTyped,    // every change answers at once
};

struct ToolFigure {
    std::string_view spoken;  // what a screen reader calls the drawing: "Rule sheet"
    // Drawn to be printed at its true size, on paper of its size: printed,
    // and saved as PDF as well as SVG.
    bool paper = false;
    std::string_view fileName = {};  // the start of a saved file's name: "scale-rule"
};

using ToolAnswerFunction = ToolAnswer (*)(const ToolForm& form);

struct ToolDescription {
    std::string_view name;     // "speed": its address in the browser ("#speed")
    std::string_view caption;  // "Scale Speed": its window's title, its name in the browser
    std::string_view menu;     // "Scale &Speed...": its entry in the window's Tools menu
    std::string_view window;   // its window's name: "frmScaleSpeed"
    std::span<const ToolQuestion> questions;  // with one, there is nothing to pick
    std::span<const ToolField> fields;        // in the order they are shown and visited
    std::span<const ToolChoice> choices;      // the groups of their own, after the fields
    Answering answering;
    std::string_view
        result;  // what a screen reader calls the answer; empty: the figure is the answer
    const ToolFigure* figure;  // none when it draws nothing
    std::span<const ToolCommand> commands;
    std::string_view manual;  // what the manual page says of it, beyond its commands
    ToolAnswerFunction answer;
    // Addresses that named it in the browser before: "scale-speed".
    std::span<const std::string_view> formerAddresses = {};
};

// ---- Names that follow from a description's names

// The label of a field: "lblDistance" for "txtDistance".
std::string LabelOf(const ToolField& field);
// The line under a scale field that says what the scale is: "lblScaleMeaning".
std::string MeaningOf(const ToolField& field);
// The frame that holds a choice's options: "fraUnit" for "optUnit".
std::string FrameOf(std::string_view choice);

// The tool's entry in the window's Tools menu: "MnuToolsCarWeight" for "car-weight".
std::string MenuItemOf(const ToolDescription& tool);

// The group of options that picks the question: "optQuestion".
inline constexpr std::string_view kQuestionChoice = "optQuestion";

// The tool's own controls, whatever the tool.
inline constexpr std::string_view kComputeButton = "cmdCompute";
inline constexpr std::string_view kResultBox = "txtResult";
inline constexpr std::string_view kSaveButton = "cmdSave";
inline constexpr std::string_view kPrintButton = "cmdPrint";
inline constexpr std::string_view kCloseButton = "cmdClose";
inline constexpr std::string_view kFigureArea = "SheetArea";

// The field or choice of that name; none when the tool has none.
const ToolField* FindField(const ToolDescription& tool, std::string_view control);
const ToolChoice* FindChoice(const ToolDescription& tool, std::string_view control);

// Whether the question asked reads the field or the choice, as the choices
// made stand: a field with onlyWhile is read only while that choice holds.
bool Reads(const ToolDescription& tool, const ToolForm& form, std::string_view control);

// The form as the tool starts: its first question, its fields' start texts
// and its choices' start Indexes.
ToolForm StartForm(const ToolDescription& tool);

// The tool's answer to the form. A question or an Index that the tool has no
// option for (a choice remembered from long ago) counts as where it starts.
ToolAnswer AnswerOf(const ToolDescription& tool, ToolForm form);
