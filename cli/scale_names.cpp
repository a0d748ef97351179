/*
 * Maps scale text to a page's scale option: a ReadScaleName problem passes through, a ratio equal
 * to a kScales entry picks that index, and any other ratio picks the custom scale.
 */
#include "cli/scale_names.h"

#include "engine/named_scales.h"
#include "engine/number_text.h"
#include "engine/scale_tables.h"

ScaleReading ReadScale(std::string_view text) {
    const ScaleNameReading scale = ReadScaleName(text);
    if (!scale.problem.empty()) {
        return {0, {}, scale.problem};
    }
    for (std::size_t index = 0; index < kScales.size(); ++index) {
        if (kScales[index].ratio == scale.ratio) {
            return {static_cast<Choice>(index), {}, {}};
        }
    }
    return {kCustomScaleIndex, NumberText(scale.ratio), {}};
}
