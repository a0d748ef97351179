/*
 * Writes an angle as fixed-decimal text with the current language's decimal mark, and picks the
 * singular or plural word from the value rounded to those same decimals.
 */
#include "tools/curve/angles.h"

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/shared/plural_count.h"

namespace curve {

std::string DegreesText(double degrees, int decimals) {
    return Fill(TranslatePlural("{degrees} degree", "{degrees} degrees",
                                PluralCount(RoundToDecimals(degrees, decimals))),
                {{"degrees", WithDecimalMark(FixedText(degrees, decimals))}});
}

}  // namespace curve
