#pragma once

#include <string>
#include <string_view>

#include "tests/cases/page_case.h"
#include "tests/cases/scale_choices.h"

// The controls of a page with one scale, "1:1 to Model RR Scale" or "Model RR
// Scale to 1:1", and the readings made on it: the unit, grouping and scale
// clicked in that order, the custom box and the input box typed, and the three
// boxes after Convert.
struct SingleScalePage {
    int page;
    std::string_view unitArray, groupingArray, scaleArray;
    std::string_view customBox, inputBox, resultBox;

    PageCase operator()(std::string name, std::string typed, InputUnit unit, ScaleChoice scale,
                        Grouping grouping, std::string customTyped, std::string result,
                        std::string inputAfter, std::string customBoxAfter) const {
        return {{std::move(name)},
                page,
                {{unitArray, unit}, {groupingArray, grouping}, {scaleArray, scale}},
                {{customBox, std::move(customTyped)}, {inputBox, std::move(typed)}},
                {{inputBox, std::move(inputAfter)},
                 {customBox, std::move(customBoxAfter)},
                 {resultBox, std::move(result)}}};
    }
};
