#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "forms/page_steps.h"

// How each converter page treats its boxes, as the random runs and the fuzz
// targets check them: which boxes Convert rewrites to the number it used,
// which it only reads, and where the user can do what.

struct OptionArraySize {
    std::string_view array;
    int members;
};

// A custom-ratio box counts only while its scale choice names no listed scale
// (on the window: while the array's option 11 is selected).
struct CustomScaleBox {
    std::string_view box;
    std::string_view scaleArray;
    ChoiceField scaleChoice;
};

struct PageBoxes {
    int page;
    std::string_view convertButton;
    std::vector<std::string_view> rewritten;    // rewritten to the number used
    std::vector<std::string_view> keptAsTyped;  // read, never rewritten
    std::vector<CustomScaleBox> customBoxes;
    std::vector<OptionArraySize> options;
    std::string_view fractionList;  // empty: the page has none
    std::string_view result;
    std::string_view focusAfter;  // empty: the focus stays where it was

    // Every box the user types into: rewritten, kept and custom, in that order.
    std::vector<std::string_view> typedBoxes() const;
};

// The seven pages in tab order.
std::span<const PageBoxes> ConverterPageBoxes();
