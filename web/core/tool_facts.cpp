/*
 * Builds the facts the browser page needs about each tool, and applies what the page sends back to
 * a tool form. ToolRowsFound gives FactsOf the captions, spoken names and tooltips from a tool's
 * window rows. The tool description supplies the fields, choices, questions, result and figure.
 * FormOfPage starts a form and applies only the question, texts and Indexes that fit the tool.
 */
#include "web/core/tool_facts.h"

#include <algorithm>

#include "engine/named_scales.h"
#include "forms/tool_window_rows.h"
#include "tools/tool_list.h"
#include "web/core/captions.h"

namespace {

using forms::ControlSpec;

// The rows of a tool's window, and what is found among them.
class ToolRowsFound {
  public:
    explicit ToolRowsFound(const ToolDescription& tool) : rows_(tool) {}

    // Finds the first row with both this name and this Index, or nullptr when none matches; the
    // default -1 matches only rows stored with Index -1.
    const ControlSpec* control(std::string_view name, int index = -1) const {
        const auto& controls = rows_.spec().controls;
        const auto found = std::find_if(
            controls.begin(), controls.end(),
            [&](const ControlSpec& row) { return row.name == name && row.index == index; });
        return found == controls.end() ? nullptr : &*found;
    }

    std::string caption(std::string_view name) const {
        const ControlSpec* row = control(name);
        return row == nullptr ? std::string() : ShownCaption(row->caption);
    }

  private:
    ToolWindowRows rows_;
};

std::vector<OptionFacts> OptionsOf(const ToolRowsFound& rows, std::string_view array,
                                   std::size_t count) {
    std::vector<OptionFacts> options;
    // Options are the array's rows with Index 0 to count-1, so a choice with three captions yields
    // options 0, 1 and 2 in that order.
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const ControlSpec& option = *rows.control(array, index);
        options.push_back({index, ShownCaption(option.caption), {}, SpokenName(option)});
    }
    return options;
}

ToolFacts FactsOf(const ToolDescription& tool) {
    const ToolRowsFound rows(tool);
    ToolFacts facts{};
    facts.name = std::string(tool.name);
    facts.formerAddresses.assign(tool.formerAddresses.begin(), tool.formerAddresses.end());
    facts.caption = ShownText(tool.caption);
    facts.asTyped = tool.answering == Answering::AsTyped;
    // The question choice and its legend are filled only when the tool has two or more questions;
    // with one question both stay empty.
    if (tool.questions.size() > 1) {
        facts.questionChoice = std::string(kQuestionChoice);
        facts.questionLegend = rows.caption(FrameOf(kQuestionChoice));
    }
    for (const ToolQuestion& question : tool.questions) {
        facts.questions.push_back(
            {ShownCaption(question.caption), {question.reads.begin(), question.reads.end()}});
    }
    for (const ToolField& field : tool.fields) {
        // A field's label is the caption of its label row, and only scale fields get a meaning
        // line; the rest carry an empty string.
        const bool scale = field.kind == FieldKind::Scale;
        facts.fields.push_back({std::string(field.control), rows.caption(LabelOf(field)),
                                LabelOf(field), SpokenName(*rows.control(field.control)), scale,
                                scale ? MeaningOf(field) : std::string(), std::string(field.units),
                                std::string(field.start), ShownText(field.help),
                                std::string(field.onlyWhile.choice), field.onlyWhile.index});
    }
    // A choice whose control is some field's units sits beside that field and takes the field's
    // label as its legend; any other choice takes the caption of its own frame.
    for (const ToolChoice& choice : tool.choices) {
        const auto owner = std::find_if(
            tool.fields.begin(), tool.fields.end(),
            [&choice](const ToolField& field) { return field.units == choice.control; });
        const bool beside = owner != tool.fields.end();
        facts.choices.push_back(
            {std::string(choice.control),
             beside ? rows.caption(LabelOf(*owner)) : rows.caption(FrameOf(choice.control)),
             FrameOf(choice.control), OptionsOf(rows, choice.control, choice.captions.size()),
             choice.start, beside});
    }
    // Only those of the compute, save and print buttons that the window has are listed, always in
    // that order.
    for (const std::string_view button : {kComputeButton, kSaveButton, kPrintButton}) {
        if (const ControlSpec* row = rows.control(button)) {
            facts.buttons.push_back(
                {std::string(button), ShownCaption(row->caption), ShownText(row->tooltip)});
        }
    }
    // An empty result means no result box, so its control, label and spoken text all stay empty.
    if (!tool.result.empty()) {
        facts.result = std::string(kResultBox);
        facts.resultLabel = rows.caption("lblResult");
        facts.resultSpoken = ShownText(tool.result);
    }
    if (tool.figure != nullptr) {
        facts.figure = std::string(kFigureArea);
        facts.figureSpoken = ShownText(tool.figure->spoken);
        facts.paper = tool.figure->paper;
        facts.fileName = std::string(tool.figure->fileName);
    }
    // Every tool carries the full list of scale names, whether or not it has a scale field.
    for (const NamedScale& scale : NamedScales()) {
        facts.scales.emplace_back(scale.name);
    }
    return facts;
}

}  // namespace

std::vector<ToolFacts> ToolsFacts() {
    std::vector<ToolFacts> tools;
    for (const ToolDescription* tool : Tools()) {
        tools.push_back(FactsOf(*tool));
    }
    return tools;
}

ToolForm FormOfPage(const ToolDescription& tool, long long question, const FlatObject& texts,
                    const FlatObject& choices) {
    ToolForm form = StartForm(tool);
    // A negative question, or one not below the count (such as 2 for a tool with two questions),
    // leaves the form's starting question.
    if (question >= 0 && static_cast<std::size_t>(question) < tool.questions.size()) {
        form.ask(static_cast<std::size_t>(question));
    }
    for (const ToolField& field : tool.fields) {
        // Only fields named in texts are set; the others keep the text StartForm gave them.
        if (texts.contains(field.control)) {
            form.setText(field.control, std::string(MemberText(texts, field.control)));
        }
    }
    for (const ToolChoice& choice : tool.choices) {
        const auto chosen = choices.find(choice.control);
        // A choice is applied only when its member holds an integer; any other value leaves the
        // starting Index.
        if (chosen != choices.end() && std::holds_alternative<long long>(chosen->second)) {
            form.choose(choice.control, static_cast<int>(std::get<long long>(chosen->second)));
        }
    }
    return form;
}
