/*
 * Works out the recommended car weight for a scale and a body length. The scale's practice entry
 * is found by ratio, and the length is read as a positive value. The length then goes through
 * ExactFraction arithmetic: to inches, to the initial weight plus the weight per inch, and to
 * grams. Both texts are rounded from the same unrounded ounce value. An unknown scale, a bad
 * length or a step that does not fit turns into a refusal.
 */
#include "tools/car_weight/car_weight.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/length_units.h"
#include "engine/named_scales.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/car_weight/exact_fraction.h"
#include "tools/car_weight/exact_reading.h"
#include "tools/shared/typed_value.h"

namespace car_weight {

namespace {

// A scale's weights in thousandths of an ounce, each a whole number of them.
struct Practice {
    std::string_view scale;  // by its name in engine/named_scales.h
    // Thousandths of an ounce; for example, HO's 1000 is 1 oz and its 500 per inch is 0.5 oz/in.
    int initial;
    int perInch;
};

// H0, HO's European name, weighs as HO does.
constexpr std::array<Practice, 5> kPractice{{
    {"N", 500, 150},
    {"HO", 1000, 500},
    {"H0", 1000, 500},
    {"S", 2000, 500},
    {"O", 5000, 1000},
}};

// Dividing by this turns a practice number into an exact fraction, so that 500 becomes 1/2.
constexpr int kThousandthsPerOunce = 1000;
// A sixteenth of the pound of 453.59237 g: 28.349523125 g exactly.
constexpr std::int64_t kNanogramsPerOunce = 28'349'523'125;
// Ratio of this and kNanogramsPerOunce gives grams per ounce exactly.
constexpr std::int64_t kNanogramsPerGram = 1'000'000'000;

// Ounces are rounded to 0.1 oz and grams to the whole gram.
constexpr unsigned kOunceDecimals = 1;
constexpr unsigned kGramDecimals = 0;

constexpr ValueWords kLengthWords{N_("length {value} {problem}"),
                                  N_("length {value} is not more than 0")};

double RatioOf(const Practice& practice) {
    return ReadScaleName(practice.scale).ratio;
}

// The first entry whose ratio, as ReadScaleName gives it, equals the ratio passed is returned,
// using exact double equality.
const Practice* PracticeAt(double ratio) {
    const auto found =
        std::find_if(kPractice.begin(), kPractice.end(),
                     [ratio](const Practice& practice) { return RatioOf(practice) == ratio; });
    return found == kPractice.end() ? nullptr : &*found;
}

// "N (1:160), HO (1:87.1), ..."
std::string ScalesWithWeights() {
    // No separator comes before the first scale.
    std::string scales;
    for (const Practice& practice : kPractice) {
        scales.append(scales.empty() ? "" : ", ")
            .append(Fill("{scale} ({ratio})", {{"scale", std::string(practice.scale)},
                                               {"ratio", RatioText(RatioOf(practice))}}));
    }
    return scales;
}

struct WeightTexts {
    std::string ounces;
    std::string grams;
};

// On the decimal values typed; none when they do not fit the exact arithmetic.
// Every length of up to 20 significant digits from 1E-20 to 1E20 fits.
std::optional<WeightTexts> ExactWeight(const Practice& practice, std::string_view length,
                                       const LengthUnit& unit) {
    // Each step runs only if the step before gave a value. For 6 inches in HO: 6 in, then 6 × 1/2
    // = 3, then 1 + 3 = 4 oz, then 4 × 28.349523125 = 113.3980925 g. These give "4.0" and "113".
    const auto typed = ExactValue(length);
    const auto inches =
        typed ? Product(*typed, Ratio(unit.micrometres, kMicrometresPerInch)) : std::nullopt;
    const auto perInch =
        inches ? Product(*inches, Ratio(practice.perInch, kThousandthsPerOunce)) : std::nullopt;
    const auto ounces =
        perInch ? Sum(Ratio(practice.initial, kThousandthsPerOunce), *perInch) : std::nullopt;
    const auto grams =
        ounces ? Product(*ounces, Ratio(kNanogramsPerOunce, kNanogramsPerGram)) : std::nullopt;
    if (!grams) {
        return std::nullopt;
    }
    auto ouncesText = RoundedText(*ounces, kOunceDecimals);
    auto gramsText = RoundedText(*grams, kGramDecimals);
    if (!ouncesText || !gramsText) {
        return std::nullopt;
    }
    return WeightTexts{std::move(*ouncesText), std::move(*gramsText)};
}

// A refusal carries only the problem text.
ToolAnswer Refused(std::string problem) {
    return {{}, std::move(problem), {}};
}

}  // namespace

ToolAnswer CarWeight(std::string_view length, std::size_t unit, double ratio,
                     std::string_view scale) {
    // The scale is checked first, so an unknown scale is reported even when the length is bad too.
    const Practice* practice = PracticeAt(ratio);
    if (practice == nullptr) {
        return Refused(Fill(Translate("scale {scale} has no car weight in the recommended "
                                      "practice, which gives weights for {scales}"),
                            {{"scale", QuotedValue(scale)}, {"scales", ScalesWithWeights()}}));
    }
    // read.text, not the raw length, is what ExactWeight parses.
    const TypedValue read = ReadPositive(length, kLengthWords);
    if (!read.problem.empty()) {
        return Refused(read.problem);
    }
    // unit is the index of the chosen unit option and indexes kLengthUnits directly.
    const LengthUnit& lengthUnit = kLengthUnits[unit];
    // nullopt here means the exact arithmetic overflowed.
    const std::optional<WeightTexts> weight = ExactWeight(*practice, read.text, lengthUnit);
    if (!weight) {
        return Refused(Fill(Translate("length {value} needs more digits than the weight is "
                                      "worked out with"),
                            {{"value", QuotedValue(read.text)}}));
    }
    // The ounces take the user's decimal mark; the grams have no decimals and need none.
    return {{Fill("{ounces} oz ({grams} g)",
                  {{"ounces", WithDecimalMark(weight->ounces)}, {"grams", weight->grams}})},
            {},
            {}};
}

}  // namespace car_weight
