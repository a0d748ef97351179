/*
 * Writes seconds with the plural form that PluralCount picks for the number, so 1 takes the
 * singular and 0.5 the plural.
 */
#include "tools/shared/seconds_text.h"

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/shared/plural_count.h"

std::string SecondsText(double seconds) {
    return Fill(TranslatePlural("{seconds} second", "{seconds} seconds", PluralCount(seconds)),
                {{"seconds", WithDecimalMark(NumberText(seconds))}});
}
