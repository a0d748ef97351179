/*
 * Answers questions about a page from its descriptor alone, without Form1: which boxes hold typed
 * values, which box belongs to a scale array, which option indexes an array has, and why a
 * conversion left the result empty. ValueBoxes filters the Convert texts, and WhyEmpty pairs its
 * boxes with the accepted values by position, so both must follow the same order. OptionIndexes
 * gathers indexes from the page's own option rows, its unit and grouping columns and its scale
 * grids.
 */
#include "pages/page_values.h"

#include <algorithm>
#include <cmath>

#include "engine/problems.h"
#include "engine/scale_tables.h"
#include "pages/arithmetic/typed_number.h"

namespace {

// No page multiplies a value by more than about 1e8 (a mile at 1:1000 in
// 1/32 inch), so values below this cannot leave the range of numbers: an empty
// result from them means that the result rounds to nothing.
constexpr double kSurelyInRange = 1e280;

// True when any scale grid of the page names `box` as its custom ratio box; a page with no scale
// grids gives false.
bool IsCustomBox(const PageDescriptor& page, std::string_view box) {
    return std::any_of(page.blocks.scales.begin(), page.blocks.scales.end(),
                       [box](const ScaleGrid& grid) { return grid.customBox == box; });
}

}  // namespace

std::vector<TextBox> ValueBoxes(const PageDescriptor& page) {
    std::vector<TextBox> boxes;
    for (const TextBox& text : page.convert.texts) {
        // The order of page.convert.texts is kept, so boxes[i] here matches values[i] in WhyEmpty.
        if (text.control != page.common.resultBox && !IsCustomBox(page, text.control)) {
            boxes.push_back(text);
        }
    }
    return boxes;
}

std::string_view CustomBoxOf(const PageDescriptor& page, std::string_view array) {
    for (const ScaleGrid& grid : page.blocks.scales) {
        if (grid.array == array) {
            return grid.customBox;
        }
    }
    // An empty view here is what OptionIndexes reads as an array of no scales.
    return {};
}

std::vector<int> OptionIndexes(const PageDescriptor& page, std::string_view array) {
    std::vector<int> indexes;
    for (const forms::ControlSpec& row : page.rows) {
        if (row.kind == forms::Kind::Option && row.name == array) {
            indexes.push_back(row.index);
        }
    }
    // A column's options are numbered from 0 to its caption count minus one; a null column, as on
    // pages without units or groupings, is skipped.
    for (const OptionColumn* column : {page.blocks.units, page.blocks.groupings}) {
        if (column != nullptr && column->array == array) {
            for (int index = 0; index < static_cast<int>(column->captions.size()); ++index) {
                indexes.push_back(index);
            }
        }
    }
    // A scale array gets every index from 0 through kCustomScaleIndex, the custom scale included.
    if (!CustomBoxOf(page, array).empty()) {
        for (int index = 0; index <= kCustomScaleIndex; ++index) {
            indexes.push_back(index);
        }
    }
    // Sorting merges the indexes from rows, columns and grids into one ascending list.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

std::string WhyEmpty(const PageDescriptor& page, std::span<const std::string_view> values) {
    const std::vector<TextBox> boxes = ValueBoxes(page);
    // Only a page marked showsNothingWhenTiny can blame rounding; any other page reports the
    // result as beyond the range.
    bool tiny = page.showsNothingWhenTiny;
    // Values that come from a list entry never spoil the rounding reason; one box value at or
    // above kSurelyInRange does. For example "1e300" makes tiny false and the answer
    // ResultBeyondTheRange(). Only as many pairs as the shorter of values and boxes are checked.
    for (std::size_t i = 0; tiny && i < values.size() && i < boxes.size(); ++i) {
        tiny = boxes[i].source != TextSource::Box ||
               std::fabs(ReadMixedNumber(values[i])) < kSurelyInRange;
    }
    return tiny ? std::string(Translate(kResultRoundsToNothing)) : ResultBeyondTheRange();
}
