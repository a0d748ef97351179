/*
 * Builds the whole sentence through Translate each time it is called, so it always follows the
 * current language.
 */
#include "engine/problems.h"

std::string ResultBeyondTheRange() {
    return std::string(Translate("the result lies beyond the range of numbers"));
}
