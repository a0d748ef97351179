#include "web/core/page_facts.h"

#include <algorithm>
#include <vector>

#include "engine/fraction_texts.h"
#include "main_window/form1_layout.h"
#include "pages/converter_pages.h"
#include "web/core/json_text.h"
#include "web/core/page_layout.h"

namespace {

using platform::ControlSpec;
using platform::Kind;

// A JSON object or array written member by member.
class JsonList {
  public:
    JsonList(char open, char close) : text_(1, open), close_(close) {}

    JsonList& add(std::string_view json) {
        text_.append(first_ ? "" : ",").append(json);
        first_ = false;
        return *this;
    }
    JsonList& add(std::string_view name, std::string_view json) {
        return add(JsonString(name) + ":" + std::string(json));
    }
    JsonList& text(std::string_view name, std::string_view text) {
        return add(name, JsonString(text));
    }
    JsonList& number(std::string_view name, long long value) {
        return add(name, std::to_string(value));
    }

    std::string done() const { return text_ + close_; }

  private:
    std::string text_;
    char close_;
    bool first_ = true;
};

JsonList Object() {
    return {'{', '}'};
}
JsonList Array() {
    return {'[', ']'};
}

// What a screen reader says for a control: its own name, else its caption.
std::string Spoken(const ControlSpec& row) {
    return ShownCaption(row.accessibleName.empty() ? row.caption : row.accessibleName);
}

bool IsCustomBox(const PageLayout& page, std::string_view box) {
    for (const std::string_view array : page.optionArrays()) {
        if (page.customBoxOf(array) == box) {
            return true;
        }
    }
    return false;
}

// A label in a borderless frame of options ("or") is part of how they read.
bool AmongOptions(const PageLayout& page, const ControlSpec& label) {
    const ControlSpec* holder = page.control(label.container);
    const auto& controls = page.controls();
    return holder != nullptr && !holder->bordered &&
           std::any_of(controls.begin(), controls.end(), [&label](const ControlSpec* row) {
               return row->kind == Kind::Option && row->container == label.container;
           });
}

std::string LabelOf(const PageLayout& page, const ControlSpec& box,
                    std::vector<const ControlSpec*>& named) {
    const ControlSpec* label = page.labelOf(box);
    if (label == nullptr) {
        return Spoken(box);
    }
    named.push_back(label);
    return ShownCaption(label->caption);
}

std::string FractionEntries() {
    JsonList entries = Array();
    for (const std::string_view entry : FractionListEntries()) {
        entries.add(JsonString(entry));
    }
    return entries.done();
}

std::string GroupJson(const PageLayout& page, std::string_view array,
                      std::vector<const ControlSpec*>& named) {
    JsonList options = Array();
    for (const int index : page.optionIndexes(array)) {
        const ControlSpec& option = *page.control(array, index);
        options.add(Object()
                        .number("index", index)
                        .text("caption", ShownCaption(option.caption))
                        .text("family", page.familyOf(option))
                        .text("spoken", Spoken(option))
                        .done());
    }
    std::string customBox = "null";
    if (const std::string_view box = page.customBoxOf(array); !box.empty()) {
        const ControlSpec& row = *page.control(box);
        customBox =
            Object()
                .text("control", box)
                .text("label", ShownCaption(page.control(array, kCustomScaleIndex)->caption))
                .text("spoken", Spoken(row))
                .text("hint", row.tooltip)
                .done();
    }
    const std::string_view legend = page.legendOf(array);
    for (const ControlSpec* row : page.controls()) {
        if (row->kind == Kind::Label && row->caption.data() == legend.data()) {
            named.push_back(row);
        }
    }
    return Object()
        .text("array", array)
        .text("legend", ShownCaption(legend))
        .add("options", options.done())
        .number("selected", page.selectedOnEntry(array))
        .add("customBox", customBox)
        .done();
}

std::string PageJson(std::size_t index) {
    const PageLayout page(index);
    const PageDescriptor& descriptor = page.descriptor();
    std::vector<const ControlSpec*> named;  // the labels that name a box or a group
    JsonList boxes = Array();
    JsonList lists = Array();
    for (const TextBox& text : descriptor.convert.texts) {
        const ControlSpec& row = *page.control(text.control);
        if (text.control == descriptor.common.resultBox || IsCustomBox(page, text.control)) {
            continue;
        }
        JsonList box = Object();
        box.text("control", text.control).text("label", LabelOf(page, row, named));
        if (text.source == TextSource::ListEntry) {
            lists.add(box.add("entries", FractionEntries())
                          .text("selected", kNoFractionEntry)
                          .text("spoken", Spoken(row))
                          .done());
        } else {
            boxes.add(box.text("spoken", Spoken(row)).done());
        }
    }
    JsonList groups = Array();
    for (const std::string_view array : page.optionArrays()) {
        groups.add(GroupJson(page, array, named));
    }
    JsonList notes = Array();
    for (const ControlSpec* row : page.controls()) {
        if (row->kind == Kind::Label && !AmongOptions(page, *row) &&
            std::find(named.begin(), named.end(), row) == named.end()) {
            notes.add(Object()
                          .text("control", row->name)
                          .text("text", ShownCaption(row->caption))
                          .done());
        }
    }
    return Object()
        .number("index", static_cast<long long>(index))
        .text("tab", ShownCaption(descriptor.tabCaption))
        .add("boxes", boxes.done())
        .add("lists", lists.done())
        .add("groups", groups.done())
        .add("notes", notes.done())
        .text("convert", descriptor.convert.button)
        .text("convertCaption", ShownCaption(page.control(descriptor.convert.button)->caption))
        .add("result", Object()
                           .text("control", descriptor.common.resultBox)
                           .text("spoken", descriptor.common.resultName)
                           .done())
        .done();
}

}  // namespace

std::string PagesJson(std::string_view versionText) {
    JsonList pages = Array();
    for (std::size_t index = 0; index < ConverterPages().size(); ++index) {
        pages.add(PageJson(index));
    }
    return Object()
        .text("version", versionText)
        .text("title", Form1Layout().caption)
        .add("pages", pages.done())
        .done();
}

std::string CaptionsJson(std::size_t page, const Globals& choices) {
    JsonList captions = Object();
    for (const OptionBinding& binding : ConverterPages()[page]->options) {
        for (const CaptionRule& rule : binding.captions) {
            captions.text(rule.label, ShownCaption(rule.captionFor(choices.*binding.field)));
        }
    }
    return captions.done();
}
