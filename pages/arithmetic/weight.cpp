#include "pages/arithmetic/weight.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/counts.h"
#include "engine/number_text.h"
#include "engine/unit_counts.h"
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
    CountPattern wholeCount;  // the catalogue's "{count} kilogram"
    CountPattern remainderCount;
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
     kKilogramCount,
     kGramCount,
     {N_("Pounds"), N_("Ounces"), N_("to nearest 0.1 gram")}},
    {1000,
     0.002204623,
     16,
     2,
     {" pound ", " pounds "},
     {" ounce", " ounces "},
     kPoundCount,
     kOunceCount,
     {N_("Kilograms"), N_("Grams"), N_("to nearest 0.01 ounce")}},
}};

const WeightDirection& DirectionFor(Choice massChoice) {
    return kDirections[massChoice == 0 ? 0 : 1];
}

// A weight as whole large units and the rounded remainder in small ones.
struct WeightParts {
    double whole = 0;
    double remainder = 0;
};

WeightParts SplitWeight(const WeightDirection& direction, double total) {
    const double whole = std::floor(total);
    return {whole, RoundToDecimals((total - whole) * direction.remainderPerWhole,
                                   direction.remainderDecimals)};
}

// The English words, the remainder not carried ("1 kilogram 1000 grams").
std::string DescribeEnglishWeight(const WeightDirection& direction, const WeightParts& weight) {
    std::string text;
    if (weight.whole != 0) {
        text += NumberText(weight.whole);
        text += direction.wholeWord.For(weight.whole);
    }
    if (weight.remainder != 0) {
        text += NumberText(weight.remainder);
        text += direction.remainderWord.For(weight.remainder);
    }
    return text;
}

// The catalogue's words, a remainder that rounds to a whole large unit
// carried into it ("2 Kilogramm").
std::string DescribeCountedWeight(const WeightDirection& direction, WeightParts weight) {
    if (weight.remainder == direction.remainderPerWhole) {
        weight.whole += 1;
        weight.remainder = 0;
    }
    std::vector<std::string> counts;
    if (weight.whole != 0) {
        counts.push_back(Counted(direction.wholeCount, NumberCount(NumberText(weight.whole))));
    }
    if (weight.remainder != 0) {
        counts.push_back(
            Counted(direction.remainderCount, NumberCount(NumberText(weight.remainder))));
    }
    return JoinedCounts(counts);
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
    const WeightParts weight = SplitWeight(direction, std::fabs(total));
    texts.OutputValue6 =
        WithSign(total < 0, KeepsEnglishForms() ? DescribeEnglishWeight(direction, weight)
                                                : DescribeCountedWeight(direction, weight));
    return texts;
}

WeightLabels WeightLabelsFor(Choice massChoice) {
    return DirectionFor(massChoice).labels;
}
