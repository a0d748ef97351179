#include "tools/grade/ruler_words.h"

#include "engine/length_units.h"
#include "engine/wording.h"
#include "pages/arithmetic/scaled_length.h"
#include "tools/shared/track_values.h"

namespace {

// The grouping of the scale pages that writes feet and inches, miles folded
// into feet.
constexpr Choice kFeetAndInches = 1;

// Inches and feet: the units the ruler's words are written for, each a whole
// number of inches.
bool IsWholeInches(std::size_t unit) {
    return kLengthUnits[unit].micrometres % kMicrometresPerInch == 0;
}

// "10 feet", "3 feet 9 and 1/2 inches": the scale pages' words, less the
// blank they leave after a count of feet.
std::string RulerWords(double length, std::size_t unit) {
    const double inches = length * static_cast<double>(kLengthUnits[unit].micrometres) /
                          static_cast<double>(kMicrometresPerInch);
    std::string words = DescribeScaledLength(inches, kFeetAndInches, ChooseFullLengthWords);
    words.erase(words.find_last_not_of(' ') + 1);
    return words;
}

}  // namespace

std::string LengthWithRulerWords(double length, std::size_t unit) {
    const std::string words = IsWholeInches(unit) ? RulerWords(length, unit) : std::string();
    if (words.empty()) {
        return LengthText(length, unit);
    }
    return Fill("{length} ({words})", {{"length", LengthText(length, unit)}, {"words", words}});
}
