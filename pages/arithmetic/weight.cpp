#include "pages/arithmetic/weight.h"

#include <array>
#include <cmath>

#include "engine/number_text.h"
#include "engine/unit_words.h"
#include "pages/arithmetic/signed_result.h"
#include "pages/arithmetic/typed_number.h"

namespace {

struct WeightDirection {
    double smallPerLarge;      // of the units typed: ounces per pound, grams per kilogram
    double resultPerSmall;     // result units per small typed unit
    double remainderPerWhole;  // small result units per large one
    int remainderDecimals;
    UnitWord wholeWord;
    UnitWord remainderWord;
    WeightLabels labels;
};

// By the Index of the direction options. The factors are seven-digit
// values, not the exact ones: every weight result is computed with them.
// The plural of ounces keeps a trailing space that the singular lacks.
constexpr std::array<WeightDirection, 2> kDirections{{
    {16,
     0.02834952,
     1000,
     1,
     {" kilogram ", " kilograms "},
     {" gram", " grams"},
     {"Pounds", "Ounces", "to nearest 0.1 gram"}},
    {1000,
     0.002204623,
     16,
     2,
     {" pound ", " pounds "},
     {" ounce", " ounces "},
     {"Kilograms", "Grams", "to nearest 0.01 ounce"}},
}};

const WeightDirection& DirectionFor(Choice massChoice) {
    return kDirections[massChoice == 0 ? 0 : 1];
}

// Whole large units and the rounded remainder in small ones; the remainder is
// not carried ("1 kilogram 1000 grams").
std::string DescribeWeight(const WeightDirection& direction, double total) {
    const double whole = std::floor(total);
    const double remainder =
        RoundToDecimals((total - whole) * direction.remainderPerWhole, direction.remainderDecimals);
    std::string text;
    if (whole != 0) {
        text += NumberText(whole);
        text += direction.wholeWord.For(whole);
    }
    if (remainder != 0) {
        text += NumberText(remainder);
        text += direction.remainderWord.For(remainder);
    }
    return text;
}

}  // namespace

WeightTexts ConvertWeight(const Globals& choices, WeightTexts texts) {
    texts.OutputValue6.clear();
    const double large = TakeTypedNumber(texts.LargeMass);
    const double small = TakeTypedNumber(texts.SmallMass);
    const WeightDirection& direction = DirectionFor(choices.MassChoice);
    const double total = (small + large * direction.smallPerLarge) * direction.resultPerSmall;
    if (!std::isfinite(total)) {
        return texts;
    }
    texts.OutputValue6 = WithSign(total < 0, DescribeWeight(direction, std::fabs(total)));
    return texts;
}

WeightLabels WeightLabelsFor(Choice massChoice) {
    return DirectionFor(massChoice).labels;
}
