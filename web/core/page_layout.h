#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion_state.h"
#include "forms/page_descriptor.h"
#include "forms/window_layout.h"

// One converter page of the window as its layout rows lay it out, for the
// browser page: the same controls, captions and spoken names, found in
// Form1's layout and the page's descriptor, never written again.
class PageLayout {
  public:
    // `page` is a tab number; it must be one of the window's pages.
    explicit PageLayout(std::size_t page);

    const PageDescriptor& descriptor() const { return descriptor_; }

    // The page's rows in the order they are made (and visited by Tab).
    const std::vector<const forms::ControlSpec*>& controls() const { return controls_; }

    // The row of a control by name, an option by array and Index; none when
    // the page has no such control.
    const forms::ControlSpec* control(std::string_view name, int index = -1) const;

    // The option arrays of the page in the order their first options are
    // made, and the Indexes of an array's options in order.
    std::vector<std::string_view> optionArrays() const;
    std::vector<int> optionIndexes(std::string_view array) const;

    // The binding of an option array, none for an array the page lacks.
    const OptionBinding* binding(std::string_view array) const;

    // The Index an array shows selected when the page is entered.
    Choice selectedOnEntry(std::string_view array) const;

    // The label that names a box: the one right above or below it.
    const forms::ControlSpec* labelOf(const forms::ControlSpec& box) const;

    // The caption that names a group of options: a label right above them,
    // else the caption of the frame around them.
    std::string_view legendOf(std::string_view array) const;

    // The scale family ("HO") of a scale option, "" for any other option.
    std::string_view familyOf(const forms::ControlSpec& option) const;

    // The custom ratio box of a scale array, "" for any other array.
    std::string_view customBoxOf(std::string_view array) const;

  private:
    const forms::ControlSpec* frame(std::string_view name) const;
    const forms::ControlSpec* labelAbove(forms::Rect area, std::string_view container) const;

    const PageDescriptor& descriptor_;
    std::vector<const forms::ControlSpec*> controls_;
};

// A caption as the browser page shows it: the "&" that marks an access key
// left out ("&&" is one "&"), and no blanks around it.
std::string ShownCaption(std::string_view caption);

// What a screen reader says for a control: its own name, else its caption.
std::string SpokenName(const forms::ControlSpec& row);
