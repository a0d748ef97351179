/*
 * Turns a length in inches into the text of a scale page's result. DescribeScaledLength rounds the
 * magnitude to thirty-seconds of an inch, regroups it into the units of the chosen grouping, lets
 * the page's chooser pick the words, then writes either English words or the catalogue's counted
 * patterns and puts the sign back. ChooseFullLengthWords is the chooser that the full-size pages
 * pass in.
 */
#include "pages/arithmetic/scaled_length.h"

#include <cmath>
#include <vector>

#include "engine/number_text.h"
#include "engine/unit_words.h"
#include "pages/arithmetic/signed_result.h"

namespace {

// Regrouping a length near the top of the double range into millimetres or
// inches can overflow although the length itself did not.
bool CountsAreFinite(const LengthBreakdown& length) {
    // Millimeters is checked as it stands, the other five as whole counts; a single infinite count
    // makes the caller return an empty result.
    for (const double count : {length.WholeMiles, length.WholeFeet, length.WholeInches,
                               length.WholeMeters, length.WholeCentimeters, length.Millimeters}) {
        if (!std::isfinite(count)) {
            return false;
        }
    }
    return true;
}

void AppendCount(std::string& text, double count, std::string_view word) {
    // A zero count is left out entirely, so 0 feet writes neither a number nor a word.
    if (count > 0) {
        text += NumberText(count);
        text += word;
    }
}

std::string ComposeEnglishLength(const LengthBreakdown& length, bool imperial,
                                 const LengthWords& words) {
    std::string text;
    if (imperial) {
        AppendCount(text, length.WholeMiles, words.mile);
        AppendCount(text, length.WholeFeet, words.foot);
        // The joiner stands only between whole inches and a fraction: 5 and 3/8 write "5 and 3/8",
        // 0 and 3/8 write "3/8", 5 alone writes "5".
        if (length.WholeInches > 0) {
            text += NumberText(length.WholeInches);
            if (!length.FractionText.empty()) {
                text += words.joiner;
            }
        }
        text += length.FractionText;
        // The inch word is appended even with no inches; a chooser can make it empty for that
        // case.
        text += words.inch;
    } else {
        AppendCount(text, length.WholeMeters, words.meter);
        AppendCount(text, length.WholeCentimeters, words.centimeter);
        AppendCount(text, length.Millimeters, words.millimeter);
    }
    return text;
}

std::string ComposeCountedLength(const LengthBreakdown& length, bool imperial,
                                 const LengthPatterns& units) {
    std::vector<std::string> counts;
    const auto add = [&counts](double count, CountPattern unit) {
        if (count > 0) {
            counts.push_back(Counted(unit, NumberCount(NumberText(count))));
        }
    };
    if (imperial) {
        add(length.WholeMiles, units.mile);
        add(length.WholeFeet, units.foot);
        // NamesInches decides whether inches appear at all; whole inches and the fraction go into
        // one mixed count such as "3 3/8".
        if (NamesInches(length)) {
            counts.push_back(
                Counted(units.inch, MixedCount(length.WholeInches, length.FractionText)));
        }
    } else {
        add(length.WholeMeters, units.meter);
        add(length.WholeCentimeters, units.centimeter);
        add(length.Millimeters, units.millimeter);
    }
    return JoinedCounts(counts);
}

}  // namespace

std::string DescribeScaledLength(double inches, Choice grouping, WordChooser chooseWords) {
    if (!std::isfinite(inches)) {
        // NaN or infinite inches give an empty result.
        return {};
    }
    const bool english = KeepsEnglishForms();
    // The sign is set aside here and restored by WithSign at the end, so -10 inches are rounded
    // and regrouped exactly like 10.
    const LengthBreakdown rounded = RoundToThirtySeconds(BreakDownLength(std::fabs(inches)));
    const LengthBreakdown length =
        RegroupForOutput(english ? rounded : CarryWholeUnits(rounded), grouping);
    if (!CountsAreFinite(length)) {
        return {};
    }
    const bool imperial = IsImperialGrouping(grouping);
    const LengthWords words = chooseWords(length, imperial);
    // English output uses the chooser's word strings; translated output uses only its counted
    // patterns.
    return WithSign(inches < 0, english ? ComposeEnglishLength(length, imperial, words)
                                        : ComposeCountedLength(length, imperial, words.counted));
}

LengthWords ChooseFullLengthWords(const LengthBreakdown& length, bool imperial) {
    // The catalogue's full unit names serve as the counted patterns on both branches, imperial and
    // metric.
    constexpr LengthPatterns kFullNames{kMileCount,  kFootCount,       kInchCount,
                                        kMeterCount, kCentimeterCount, kMillimeterCount};
    if (imperial) {
        const ImperialWords words = ChooseImperialWords(length);
        return {.mile = words.MileWord,
                .foot = words.FootWord,
                .inch = words.InchWord,
                .joiner = " and ",
                .counted = kFullNames};
    }
    const MetricWords words = ChooseMetricWords(length);
    return {.meter = words.MeterWord,
            .centimeter = words.CentimeterWord,
            .millimeter = words.MillimeterWord,
            .counted = kFullNames};
}
