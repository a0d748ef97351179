/*
 * Turns number texts into counts that carry the number to pick a plural form by, and fills
 * catalogue patterns with them. NumberCount and MixedCount build a CountText. Counted fills the
 * unit pattern chosen by formCount. JoinedCounts nests the filled texts pairwise through the
 * catalogue's joining pattern.
 */
#include "engine/counts.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

constexpr unsigned long kFormOfAFraction = 2;
constexpr double kWholeFormsKept = 1e6;

unsigned long WholeForm(double magnitude) {
    if (magnitude < kWholeFormsKept) {
        return static_cast<unsigned long>(magnitude);
    }
    // A magnitude of a million or more keeps its last six digits plus a million, so it stays at
    // least a million: 5234567 gives 1234567, and 3000000 gives 1000000.
    return static_cast<unsigned long>(std::fmod(magnitude, kWholeFormsKept) + kWholeFormsKept);
}

}  // namespace

bool KeepsEnglishForms() {
    return CurrentLanguage() == Languages().front();
}

CountText NumberCount(std::string_view numberText) {
    const double magnitude = std::fabs(LeadingNumber(numberText));
    // A period counts as shown decimals only outside exponent form, so "2.00" takes the fraction
    // form while "1.5E+20" is judged by its whole value.
    const bool showsDecimals = numberText.find('.') != std::string_view::npos &&
                               numberText.find_first_of("Ee") == std::string_view::npos;
    const bool fraction = showsDecimals || magnitude != std::floor(magnitude);
    return {WithDecimalMark(std::string(numberText)),
            fraction ? kFormOfAFraction : WholeForm(magnitude)};
}

CountText MixedCount(double whole, std::string_view fraction) {
    if (fraction.empty()) {
        return NumberCount(NumberText(whole));
    }
    if (whole == 0) {
        return {std::string(fraction), kFormOfAFraction};
    }
    // Translators: whole units and a fraction of one, as in "3 and 3/8 inches".
    return {
        Fill(Translate("{whole} and {fraction}"),
             {{"whole", WithDecimalMark(NumberText(whole))}, {"fraction", std::string(fraction)}}),
        kFormOfAFraction};
}

std::string Counted(CountPattern pattern, const CountText& count) {
    return Fill(pattern(count.formCount), {{"count", count.shown}});
}

std::string JoinedCounts(std::span<const std::string> counts) {
    if (counts.empty()) {
        return {};
    }
    std::string joined = counts.front();
    // Each further count is joined after the text built so far: with three counts, the first two
    // are joined, and that text becomes the larger part beside the third.
    for (const std::string& count : counts.subspan(1)) {
        // Translators: two counts of one measure, the larger first, as in "3 feet 3 inches".
        joined = Fill(Translate("{larger} {smaller}"), {{"larger", joined}, {"smaller", count}});
    }
    return joined;
}
