/*
 * Derives control names from a tool's names and turns a filled-in form into the tool's answer.
 * Stem strips a three-letter kind prefix, so LabelOf, MeaningOf and FrameOf can put another prefix
 * in its place. FindNamed does a linear search that serves both FindField and FindChoice.
 * StartForm fills a form from the start values. AnswerOf repairs an out-of-range question or Index
 * before it calls the tool's answer function.
 */
#include "forms/tool_description.h"

#include <algorithm>
#include <cctype>

namespace {

// The name without its three-letter kind: "Distance" of "txtDistance".
std::string_view Stem(std::string_view control) {
    // A name shorter than three characters yields an empty stem instead of throwing from substr.
    return control.substr(std::min<std::size_t>(3, control.size()));
}

template <typename Entries>
auto FindNamed(const Entries& entries, std::string_view control) {
    const auto found = std::find_if(entries.begin(), entries.end(), [control](const auto& entry) {
        return entry.control == control;
    });
    // The pointer points into the description's span, so it is valid as long as the description
    // is.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::string LabelOf(const ToolField& field) {
    return "lbl" + std::string(Stem(field.control));
}

std::string MeaningOf(const ToolField& field) {
    return LabelOf(field) + "Meaning";
}

std::string FrameOf(std::string_view choice) {
    return "fra" + std::string(Stem(choice));
}

std::string MenuItemOf(const ToolDescription& tool) {
    std::string name = "MnuTools";
    bool wordStarts = true;
    // Each hyphen is dropped and the letter after it is capitalised; the first letter is
    // capitalised too because wordStarts starts true. For example, "car-weight" becomes
    // "CarWeight".
    for (const char c : tool.name) {
        if (c == '-') {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStarts = false;
    }
    return name;
}

const ToolField* FindField(const ToolDescription& tool, std::string_view control) {
    return FindNamed(tool.fields, control);
}

const ToolChoice* FindChoice(const ToolDescription& tool, std::string_view control) {
    return FindNamed(tool.choices, control);
}

bool Reads(const ToolDescription& tool, const ToolForm& form, std::string_view control) {
    // A question Index past the tool's questions reads nothing, instead of indexing past the span.
    if (form.question() >= tool.questions.size()) {
        return false;
    }
    const auto& reads = tool.questions[form.question()].reads;
    if (std::find(reads.begin(), reads.end(), control) == reads.end()) {
        return false;
    }
    const ToolField* field = FindField(tool, control);
    // A control with no field (a choice), or a field without onlyWhile, is read whenever the
    // question lists it.
    return field == nullptr || field->onlyWhile.choice.empty() ||
           form.choice(field->onlyWhile.choice) == field->onlyWhile.index;
}

ToolForm StartForm(const ToolDescription& tool) {
    ToolForm form;
    for (const ToolField& field : tool.fields) {
        form.setText(field.control, std::string(field.start));
    }
    for (const ToolChoice& choice : tool.choices) {
        form.choose(choice.control, choice.start);
    }
    return form;
}

ToolAnswer AnswerOf(const ToolDescription& tool, ToolForm form) {
    if (form.question() >= tool.questions.size()) {
        // An unknown question falls back to the first. The form is taken by value, so the caller's
        // form is not changed.
        form.ask(0);
    }
    for (const ToolChoice& choice : tool.choices) {
        const int index = form.choice(choice.control);
        // With three captions, an Index of 3 or -1 is reset to the choice's start. A choice
        // missing from the form reads 0 and is kept.
        if (index < 0 || index >= static_cast<int>(choice.captions.size())) {
            form.choose(choice.control, choice.start);
        }
    }
    return tool.answer(form);
}
