#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/page_descriptor.h"
#include "forms/window_layout.h"
#include "language/translation.h"

// What the program calls itself: the main window's caption and the browser
// page's title.
inline constexpr std::string_view kProgramTitle = N_("Drubin Converter");

// Form1, the main window, as rows: its menus, the tab control vsIndexTab1
// with one tab per converter page, and every page's controls. Made once; the
// rows point into it, so it stays where it is made. The rows hold the
// catalogue's texts, which the window Translates as it shows them; a text the
// rows make of several (the tab control's captions, a spoken name with its
// block's qualifier) is made in the language in use when they are made.
class Form1Rows {
  public:
    // `tools` are the Tools menu's entries in order (MenuItem rows of "MnuTools").
    Form1Rows(std::span<const PageDescriptor* const> pages,
              std::span<const forms::ControlSpec> tools);
    Form1Rows(const Form1Rows&) = delete;
    Form1Rows& operator=(const Form1Rows&) = delete;

    const forms::WindowSpec& spec() const { return spec_; }

  private:
    std::string tabCaptions_;  // the tab control takes its captions as one text, "|" between
    std::vector<forms::ControlSpec> rows_;
    forms::WindowSpec spec_;
};
