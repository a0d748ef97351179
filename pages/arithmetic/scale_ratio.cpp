#include "pages/arithmetic/scale_ratio.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/scale_tables.h"

void LookUpRatio(Globals& state, Globals::Choice scaleChoice, std::string& customBox) {
    state.ScaleIndex = scaleChoice;
    state.LookUpScaleRatio(state.ScaleIndex);
    if (state.ScaleIndex != kCustomScaleIndex) {
        return;
    }
    state.Factor = std::clamp(LeadingNumber(customBox), kSmallestCustomRatio, kLargestCustomRatio);
    customBox = NumberText(state.Factor);
}
