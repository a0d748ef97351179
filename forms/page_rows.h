#pragma once

#include <string_view>

#include "forms/layout_rows.h"
#include "language/translation.h"

// The converter pages' own fonts and the rows that use them, on top of the
// generic row makers.
namespace page_rows {

using namespace forms::rows;
using forms::Align;
using forms::ControlSpec;
using forms::Font;
using forms::Kind;
using forms::LineColor;
using forms::Rect;

inline constexpr Font kLargeSans{"MS Sans Serif", 9.75};
inline constexpr Font kLargeSansBold{"MS Sans Serif", 9.75, true};
inline constexpr Font kArial{"Arial", 9.75};

// A captioned frame lying directly on a page; the small family frames of the
// scale grids keep the window's font.
constexpr ControlSpec PageFrame(std::string_view name, std::string_view container,
                                std::string_view caption, Rect rect) {
    return Frame(name, container, caption, rect, kLargeSans);
}

// The tooltip of a Clear button that empties one box.
inline constexpr std::string_view kClearsEntry = N_("Clears the above entry");

// The prompt above a page's input box.
constexpr ControlSpec Prompt(std::string_view name, std::string_view container,
                             std::string_view caption, Rect rect) {
    return CentredLabel(name, container, caption, rect, kLargeSans);
}

}  // namespace page_rows
