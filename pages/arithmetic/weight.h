#pragma once

#include <string>
#include <string_view>

#include "engine/conversion_state.h"

// Page "Weight": pounds and ounces to kilograms and grams, and back.
struct WeightTexts {
    std::string LargeMass, SmallMass, OutputValue6;
};

// The Convert action: reads the direction (MassChoice: 0 pounds and ounces to
// kilograms and grams, any other the reverse); gives both input boxes
// rewritten to the numbers used and the result in OutputValue6, for example
// "4 kilograms 535.9 grams" or "2 pounds 3.27 ounces ".
WeightTexts ConvertWeight(const Globals& choices, WeightTexts texts);

// The captions of the page's three labels for a direction, the catalogue's
// texts: Translate them where they are shown.
struct WeightLabels {
    std::string_view PoundsKilograms, OuncesGrams, NearestMass;
};

WeightLabels WeightLabelsFor(Choice massChoice);
