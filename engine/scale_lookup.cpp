#include "engine/conversion_state.h"
#include "engine/scale_tables.h"

void Globals::LookUpScaleRatio(const Choice& scaleIndex) {
    if (scaleIndex < 0 || scaleIndex >= static_cast<Choice>(kScales.size())) {
        return;
    }
    Factor = kScales[scaleIndex].ratio;
}

void Globals::LookUpInchesPerUnit() {
    // Millimetres, the last unit, also stand in for any unknown choice.
    const bool known =
        InUnitsChoice >= 0 && InUnitsChoice < static_cast<Choice>(kInputUnits.size());
    InchesPerUnit = kInputUnits[known ? InUnitsChoice : kInputUnits.size() - 1].inchesPerUnit;
}
