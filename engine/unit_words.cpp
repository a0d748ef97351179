/*
 * Picks the unit words of a rounded length breakdown by its whole counts. The inch word is left
 * out when there are neither whole inches nor a fraction.
 */
#include "engine/unit_words.h"

bool NamesInches(const LengthBreakdown& length) {
    return length.WholeInches != 0 || !length.FractionText.empty();
}

// When NamesInches is false, the inch word is an empty view, so the text ends with its feet.
ImperialWords ChooseImperialWords(const LengthBreakdown& length) {
    return {kMileWord.For(length.WholeMiles), kFootWord.For(length.WholeFeet),
            NamesInches(length) ? kInchWord.For(length.WholeInches) : std::string_view()};
}

// Each of the three metric words is always chosen, even for a count of 0.
MetricWords ChooseMetricWords(const LengthBreakdown& length) {
    return {kMeterWord.For(length.WholeMeters), kCentimeterWord.For(length.WholeCentimeters),
            kMillimeterWord.For(length.Millimeters)};
}
