#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/scale_tables.h"
#include "forms/window_layout.h"
#include "language/translation.h"

// The option blocks of the scale pages as data: the window generates their
// options from the engine's scale and unit tables. Their texts are the
// catalogue's.

// A column of six options (input units or output groupings) with an etched
// line between the imperial and the metric ones.
struct Separator {
    std::string_view shadowLine;
    std::string_view highlightLine;
    int shadowTop;
    int highlightTop;
    int right;
};

struct OptionColumn {
    std::string_view frame;
    std::string_view caption;
    forms::Rect rect;
    std::string_view array;
    const std::array<std::string_view, 6>& captions;
    const std::array<int, 6>& tops;
    int optionWidth;
    Separator separator;
    // What a screen reader calls each option where another block of the page
    // has the same captions, "{unit}" standing for its caption ("Result in
    // {unit}": "inches" is also an input unit); empty: the caption alone.
    std::string_view spokenAs = {};
};

inline constexpr std::array<std::string_view, 6> kUnitCaptions = [] {
    std::array<std::string_view, 6> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = kInputUnits[i].caption;
    }
    return captions;
}();

// The first option stands below the line that Qt's frames draw under their
// caption. The narrow column's metric options stand closer, so that the last
// still ends above the frame's bottom.
inline constexpr std::array<int, 6> kWideColumnTops{295, 615, 935, 1365, 1685, 2005};
inline constexpr std::array<int, 6> kNarrowColumnTops{300, 600, 900, 1290, 1590, 1890};

// Where the two columns of family frames of a scale grid lie.
struct GridColumns {
    int leftColumnLeft;
    int leftColumnWidth;
    int rightColumnLeft;
    int rightColumnWidth;
    int customBoxWidth;
};

inline constexpr GridColumns kWideGrid{120, 1120, 1400, 1120, 490};
inline constexpr GridColumns kNarrowGrid{120, 1040, 1280, 1080, 450};

// What a screen reader calls the options and the custom box of a scale grid.
struct GridSpeech {
    // A listed scale, "{scale}" standing for its caption, where a page has two
    // grids ("From {scale}"); empty: the caption alone.
    std::string_view scale = {};
    std::string_view customScale = N_("Custom scale");  // the option "1:"
    std::string_view customRatio = N_("Custom scale ratio");
};

// A scale grid: one small frame per scale family in two columns, the custom
// ratio "1:" with its box last.
struct ScaleGrid {
    std::string_view frame;
    std::string_view caption;
    forms::Rect rect;
    std::string_view array;
    std::array<std::string_view, 8> familyFrames;  // Z, N, HO, OO, S, O, Large, Custom
    std::string_view customBox;
    const GridColumns& columns;
    GridSpeech speech = {};
};

// A page's blocks in the order they are made (and visited by Tab).
struct OptionBlocks {
    const OptionColumn* units = nullptr;
    std::span<const ScaleGrid> scales = {};
    const OptionColumn* groupings = nullptr;
};
