/*
 * Maps a page's choice index to its fixed table value; out-of-range indices give no ratio, or fall
 * back to millimetres.
 */
#include "engine/scale_lookup.h"

#include "engine/scale_tables.h"

std::optional<double> LookUpScaleRatio(Choice ScaleIndex) {
    // kScales holds 11 entries, so the custom index 11 falls outside and gets no ratio.
    if (ScaleIndex < 0 || ScaleIndex >= static_cast<Choice>(kScales.size())) {
        return std::nullopt;
    }
    return kScales[ScaleIndex].ratio;
}

double LookUpInchesPerUnit(Choice InUnitsChoice) {
    const bool known =
        InUnitsChoice >= 0 && InUnitsChoice < static_cast<Choice>(kInputUnits.size());
    return kInputUnits[known ? InUnitsChoice : kInputUnits.size() - 1].inchesPerUnit;
}
