#include "web/core/page_facts.h"

#include <algorithm>
#include <vector>

#include "engine/fraction_texts.h"
#include "main_window/form1_layout.h"
#include "pages/converter_pages.h"
#include "web/core/json_text.h"
#include "web/core/page_layout.h"

namespace {

using forms::ControlSpec;
using forms::Kind;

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
        return SpokenName(box);
    }
    named.push_back(label);
    return ShownCaption(label->caption);
}

std::string FractionEntries() {
    JsonList entries = JsonArray();
    for (const std::string_view entry : FractionListEntries()) {
        entries.add(JsonString(entry));
    }
    return entries.done();
}

std::string GroupJson(const PageLayout& page, std::string_view array,
                      std::vector<const ControlSpec*>& named) {
    JsonList options = JsonArray();
    for (const int index : page.optionIndexes(array)) {
        const ControlSpec& option = *page.control(array, index);
        options.add(JsonObject()
                        .number("index", index)
                        .text("caption", ShownCaption(option.caption))
                        .text("family", page.familyOf(option))
                        .text("spoken", SpokenName(option))
                        .done());
    }
    std::string customBox = "null";
    if (const std::string_view box = page.customBoxOf(array); !box.empty()) {
        const ControlSpec& row = *page.control(box);
        customBox =
            JsonObject()
                .text("control", box)
                .text("label", ShownCaption(page.control(array, kCustomScaleIndex)->caption))
                .text("spoken", SpokenName(row))
                .text("hint", row.tooltip)
                .done();
    }
    const std::string_view legend = page.legendOf(array);
    for (const ControlSpec* row : page.controls()) {
        if (row->kind == Kind::Label && row->caption.data() == legend.data()) {
            named.push_back(row);
        }
    }
    return JsonObject()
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
    JsonList boxes = JsonArray();
    JsonList lists = JsonArray();
    for (const TextBox& text : descriptor.convert.texts) {
        const ControlSpec& row = *page.control(text.control);
        if (text.control == descriptor.common.resultBox || IsCustomBox(page, text.control)) {
            continue;
        }
        JsonList box = JsonObject();
        box.text("control", text.control).text("label", LabelOf(page, row, named));
        if (text.source == TextSource::ListEntry) {
            lists.add(box.add("entries", FractionEntries())
                          .text("selected", kNoFractionEntry)
                          .text("spoken", SpokenName(row))
                          .done());
        } else {
            boxes.add(box.text("spoken", SpokenName(row)).done());
        }
    }
    JsonList groups = JsonArray();
    for (const std::string_view array : page.optionArrays()) {
        groups.add(GroupJson(page, array, named));
    }
    JsonList notes = JsonArray();
    for (const ControlSpec* row : page.controls()) {
        if (row->kind == Kind::Label && !AmongOptions(page, *row) &&
            std::find(named.begin(), named.end(), row) == named.end()) {
            notes.add(JsonObject()
                          .text("control", row->name)
                          .text("text", ShownCaption(row->caption))
                          .done());
        }
    }
    return JsonObject()
        .number("index", static_cast<long long>(index))
        .text("tab", ShownCaption(descriptor.tabCaption))
        .add("boxes", boxes.done())
        .add("lists", lists.done())
        .add("groups", groups.done())
        .add("notes", notes.done())
        .text("convert", descriptor.convert.button)
        .text("convertCaption", ShownCaption(page.control(descriptor.convert.button)->caption))
        .add("result", JsonObject()
                           .text("control", descriptor.common.resultBox)
                           .text("spoken", descriptor.common.resultName)
                           .done())
        .done();
}

}  // namespace

std::string PagesJson(std::string_view versionText) {
    JsonList pages = JsonArray();
    for (std::size_t index = 0; index < ConverterPages().size(); ++index) {
        pages.add(PageJson(index));
    }
    return JsonObject()
        .text("version", versionText)
        .text("title", Form1Layout().caption)
        .add("pages", pages.done())
        .done();
}

std::string CaptionsJson(std::size_t page, const Globals& choices) {
    JsonList captions = JsonObject();
    for (const OptionBinding& binding : ConverterPages()[page]->options) {
        for (const CaptionRule& rule : binding.captions) {
            captions.text(rule.label, ShownCaption(rule.captionFor(choices.*binding.field)));
        }
    }
    return captions.done();
}
