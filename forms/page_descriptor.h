#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/conversion_state.h"
#include "forms/option_blocks.h"
#include "forms/page_steps.h"
#include "forms/window_layout.h"

// Everything the program knows about one converter page, in one place: its
// controls, what its options and its Convert button do with their start
// choices, its page entry and Clear steps and the boxes in which Enter converts. The
// main window's layout, load, page entry, Clear and wiring read it; none of
// it needs Qt. Its captions, names and tooltips are the catalogue's texts
// (N_), translated where they are shown.

// ---- Layout

// What every page has: its Convert, Clear and Exit buttons, its result box
// and the small icon. The Clear and Exit buttons take the page's index.
struct CommonControls {
    int convertLeft, convertTop;
    std::string_view clearCaption;
    std::string_view clearTooltip;
    forms::Rect clear;
    int exitLeft, exitTop;
    std::string_view resultBox;
    forms::Rect result;
    std::string_view resultName;  // what a screen reader calls the result box
    std::string_view icon;
    int iconLeft, iconTop;
};

// ---- Options

// A label whose caption follows the choice of an option array; the caption
// is the catalogue's text.
struct CaptionRule {
    std::string_view label;
    std::string_view (*captionFor)(Choice choice);
};

// A scale array: after a click the clicked scale is the only one selected
// across all its family frames, and the focus goes where the user types next.
struct ScaleFocus {
    std::string_view customBox;  // for the custom scale
    std::string_view inputBox;   // for every other scale
};

// An option array of the page: a click stores the clicked Index in `field`,
// then does what the rest of the binding names.
struct OptionBinding {
    std::string_view array;
    ChoiceField field;
    // The Index shown selected: when the window is made, on entry to the page,
    // and as the command line's default.
    Choice start = 0;
    // Whether the window's load stores `start` in `field`; one that does not
    // keeps its 0 until a page that shows it is entered.
    bool storedAtLoad = true;
    std::span<const CaptionRule> captions = {};
    std::string_view clearsResult = {};  // a result box that belongs to the previous choice
    const ScaleFocus* scale = nullptr;
    // The frame or label whose caption names the options; none for the
    // options of a block, which its frame names.
    std::string_view legend = {};
};

// ---- Convert

// Where a text of the page's arithmetic comes from.
enum class TextSource {
    Box,        // a text box: read before the conversion, written back after it
    ListEntry,  // a drop-down list: the text of its selected entry ("" when none), only read
};

struct TextBox {
    std::string_view control;
    TextSource source = TextSource::Box;
};

// The page's arithmetic over its texts in the order of ConvertBinding::texts.
using ConvertTexts = void (*)(const Globals& choices, std::span<std::string> texts);

// A choice that Convert copies into another choice field that pages share.
struct ChoiceCopy {
    ChoiceField from = nullptr;
    ChoiceField to = nullptr;
};

struct ConvertBinding {
    std::string_view button;
    std::span<const TextBox> texts;
    ConvertTexts convert;
    std::string_view focusAfter;   // the control that takes the focus afterwards; empty: it stays
    ChoiceCopy copiesChoice = {};  // none when its fields are null
};

// One text of a page's arithmetic (a member of its Texts struct) and the
// control that shows it.
template <typename PageTexts>
struct TextOf {
    using Texts = PageTexts;
    std::string_view control;
    std::string Texts::*text;
    TextSource source = TextSource::Box;
};

namespace page_binding {

template <const auto& Texts>
inline constexpr auto kBoxes = [] {
    std::array<TextBox, std::size(Texts)> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = {Texts[i].control, Texts[i].source};
    }
    return boxes;
}();

template <const auto& Texts, auto Convert>
void ConvertInOrder(const Globals& choices, std::span<std::string> texts) {
    using PageTexts = typename std::remove_cvref_t<decltype(Texts[0])>::Texts;
    PageTexts page;
    for (std::size_t i = 0; i < std::size(Texts); ++i) {
        page.*Texts[i].text = std::move(texts[i]);
    }
    page = Convert(choices, std::move(page));
    for (std::size_t i = 0; i < std::size(Texts); ++i) {
        texts[i] = std::move(page.*Texts[i].text);
    }
}

}  // namespace page_binding

// Binds a page's arithmetic `Convert` (PageTexts (const Globals&, PageTexts))
// to its controls: `Texts` names the control of each text it takes and gives.
template <const auto& Texts, auto Convert>
constexpr ConvertBinding BindConvert(std::string_view button, std::string_view focusAfter,
                                     ChoiceCopy copiesChoice = {}) {
    return {button, page_binding::kBoxes<Texts>, &page_binding::ConvertInOrder<Texts, Convert>,
            focusAfter, copiesChoice};
}

// ---- The page

struct PageDescriptor {
    // What the page is called where a caption will not do: its command on
    // the command line and its address in the browser ("to-scale").
    std::string_view name;
    std::string_view tabCaption;
    std::string_view page;    // the container that the tab shows
    std::string_view holder;  // where the controls sit: the page, or a borderless frame on it
    forms::Rect holderArea;   // of that frame, when it is not the page itself
    CommonControls common;
    std::span<const forms::ControlSpec> rows;  // the page's own controls
    OptionBlocks blocks;                       // made after the rows
    // The labels that say something of the page or its result; the others
    // name a box or a group of options, or read with the options they stand among.
    std::span<const std::string_view> notes = {};

    std::span<const OptionBinding> options;
    ConvertBinding convert;
    std::span<const std::string_view> convertOnEnter;  // boxes in which Enter presses Convert
    std::span<const Step> entry;
    std::span<const Step> clear;
    // Whether the page leaves its result empty for a value that rounds to
    // nothing (the scale and weight pages); elsewhere an empty result means
    // that the arithmetic left the range of numbers.
    bool showsNothingWhenTiny = false;
};

// The binding of the page's option array; none for an array it lacks.
constexpr const OptionBinding* BindingOf(const PageDescriptor& page, std::string_view array) {
    for (const OptionBinding& binding : page.options) {
        if (binding.array == array) {
            return &binding;
        }
    }
    return nullptr;
}
