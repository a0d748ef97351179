#include "pages/arithmetic/signed_result.h"

#include "engine/wording.h"
#include "language/translation.h"

std::string WithSign(bool negative, std::string magnitudeText) {
    if (!negative || magnitudeText.empty()) {
        return magnitudeText;
    }
    // Translators: a negative length or weight; the sign stands for the whole
    // of it, as in "-3 feet 3 inches".
    return Fill(Translate("-{magnitude}"), {{"magnitude", magnitudeText}});
}
