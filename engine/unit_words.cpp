#include <string>
#include <string_view>

#include "engine/conversion_state.h"

namespace {

struct UnitWord {
    std::string_view singular;
    std::string_view plural;
};

// Every space belongs to the word: the result texts join counts and words
// directly.
constexpr UnitWord kMile{" mile ", " miles "};
constexpr UnitWord kFoot{" foot ", " feet "};
constexpr UnitWord kInch{" inch", " inches"};
constexpr UnitWord kMeter{" meter ", " meters "};
constexpr UnitWord kCentimeter{" centimeter ", " centimeters "};
constexpr UnitWord kMillimeter{" millimeter", " millimeters"};

// The plural starts at 2: a count of 0 or 1 takes the singular.
std::string WordFor(double count, const UnitWord& word) {
    return std::string(count > 1 ? word.plural : word.singular);
}

}  // namespace

void Globals::ChooseImperialWords() {
    MileWord = WordFor(WholeMiles, kMile);
    FootWord = WordFor(WholeFeet, kFoot);
    // No inches and no fraction: the result ends with the feet, without an inch word.
    const bool noInches = WholeInches == 0 && FractionText.empty();
    InchWord = noInches ? std::string() : WordFor(WholeInches, kInch);
}

void Globals::ChooseMetricWords() {
    MeterWord = WordFor(WholeMeters, kMeter);
    CentimeterWord = WordFor(WholeCentimeters, kCentimeter);
    MillimeterWord = WordFor(Millimeters, kMillimeter);
}
