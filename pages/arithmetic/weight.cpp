#include "pages/arithmetic/weight.h"

#include <array>
#include <cmath>

#include "engine/number_text.h"
#include "pages/arithmetic/signed_result.h"
#include "pages/arithmetic/typed_number.h"

namespace {

struct UnitWords {
    std::string_view singular, plural;
};

struct WeightDirection {
    double smallPerLarge;      // of the units typed: ounces per pound, grams per kilogram
    double resultPerSmall;     // result units per small typed unit
    double remainderPerWhole;  // small result units per large one
    int remainderDecimals;
    double Globals::*whole;
    double Globals::*fraction;
    double Globals::*remainder;
    UnitWords wholeWords;      // plural from 2 up
    UnitWords remainderWords;  // plural above 1
    WeightLabels labels;
};

// By the Index of the direction options. The factors are the ones the
// converter has always used, not the exact ones; results depend on them.
constexpr std::array<WeightDirection, 2> kDirections{{
    {16,
     0.02834952,
     1000,
     1,
     &Globals::WholeKilograms,
     &Globals::KilogramFraction,
     &Globals::Grams,
     {" kilogram ", " kilograms "},
     {" gram", " grams"},
     {"Pounds", "Ounces", "to nearest 0.1 gram"}},
    {1000,
     0.002204623,
     16,
     2,
     &Globals::WholePounds,
     &Globals::PoundFraction,
     &Globals::Ounces,
     {" pound ", " pounds "},
     {" ounce", " ounces "},
     {"Kilograms", "Grams", "to nearest 0.01 ounce"}},
}};

const WeightDirection& DirectionFor(Globals::Choice massChoice) {
    return kDirections[massChoice == 0 ? 0 : 1];
}

// Whole large units and the rounded remainder in small ones; the remainder is
// not carried ("1 kilogram 1000 grams").
std::string DescribeWeight(Globals& state, const WeightDirection& direction, double total) {
    double& whole = state.*direction.whole;
    double& fraction = state.*direction.fraction;
    double& remainder = state.*direction.remainder;
    whole = std::floor(total);
    fraction = total - whole;
    remainder =
        RoundToDecimals(fraction * direction.remainderPerWhole, direction.remainderDecimals);

    std::string text;
    if (whole != 0) {
        text += NumberText(whole);
        text += whole > 1 ? direction.wholeWords.plural : direction.wholeWords.singular;
    }
    if (remainder != 0) {
        text += NumberText(remainder);
        text += remainder > 1 ? direction.remainderWords.plural : direction.remainderWords.singular;
    }
    return text;
}

}  // namespace

void ConvertWeight(Globals& state, WeightBoxes& boxes) {
    boxes.OutputValue6.clear();
    const double large = TakeTypedNumber(state, boxes.LargeMass);
    const double small = TakeTypedNumber(state, boxes.SmallMass);
    const WeightDirection& direction = DirectionFor(state.MassChoice);
    const double total = (small + large * direction.smallPerLarge) * direction.resultPerSmall;
    if (!std::isfinite(total)) {
        return;
    }
    boxes.OutputValue6 = WithSign(total < 0, DescribeWeight(state, direction, std::fabs(total)));
}

WeightLabels WeightLabelsFor(Globals::Choice massChoice) {
    return DirectionFor(massChoice).labels;
}
