/*
 * Writes a length to one decimal with the language's mark and the unit's name; unit must be a
 * position in kLengthUnits.
 */
#include "tools/shared/track_values.h"

#include "engine/length_units.h"
#include "engine/number_text.h"
#include "engine/wording.h"

std::string LengthText(double length, std::size_t unit) {
    return Fill("{length} {unit}", {{"length", WithDecimalMark(FixedText(length, 1))},
                                    {"unit", std::string(kLengthUnits[unit].name)}});
}
