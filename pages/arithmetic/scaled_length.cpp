#include "pages/arithmetic/scaled_length.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/scale_tables.h"
#include "pages/arithmetic/signed_result.h"

namespace {

constexpr double kInchesPerMile = 63360;

void BreakDownAndRegroup(Globals& state, double inches) {
    state.TotalInches = inches;
    state.WholeMiles = std::floor(state.TotalInches / kInchesPerMile);
    state.BreakDownLength();
    state.RoundToThirtySeconds();
    state.WholeInches = state.InchCount;
    state.RegroupForOutput();
}

// Regrouping a length near the top of the double range into millimetres or
// inches can overflow although the length itself did not.
bool CountsAreFinite(const Globals& state) {
    for (const double count : {state.WholeMiles, state.WholeFeet, state.WholeInches,
                               state.WholeMeters, state.WholeCentimeters, state.Millimeters}) {
        if (!std::isfinite(count)) {
            return false;
        }
    }
    return true;
}

void AppendCount(std::string& text, double count, std::string_view word) {
    if (count > 0) {
        text += NumberText(count);
        text += word;
    }
}

std::string ComposeLength(const Globals& state, const LengthWords& words) {
    std::string text;
    if (IsImperialGrouping(state.OutUnitsChoice)) {
        AppendCount(text, state.WholeMiles, words.mile);
        AppendCount(text, state.WholeFeet, words.foot);
        if (state.WholeInches > 0) {
            text += NumberText(state.WholeInches);
            if (!state.FractionText.empty()) {
                text += words.joiner;
            }
        }
        text += state.FractionText;
        text += words.inch;
    } else {
        AppendCount(text, state.WholeMeters, words.meter);
        AppendCount(text, state.WholeCentimeters, words.centimeter);
        AppendCount(text, state.Millimeters, words.millimeter);
    }
    return text;
}

}  // namespace

bool IsImperialGrouping(Globals::Choice grouping) {
    return grouping < kFirstMetricGrouping;
}

std::string DescribeScaledLength(Globals& state, double inches, WordChooser chooseWords) {
    if (!std::isfinite(inches)) {
        return {};
    }
    BreakDownAndRegroup(state, std::fabs(inches));
    if (!CountsAreFinite(state)) {
        return {};
    }
    const LengthWords words = chooseWords(state);
    return WithSign(inches < 0, ComposeLength(state, words));
}

LengthWords ChooseFullLengthWords(Globals& state) {
    if (IsImperialGrouping(state.OutUnitsChoice)) {
        state.ChooseImperialWords();
    } else {
        state.ChooseMetricWords();
    }
    return {state.MileWord,  state.FootWord,       state.InchWord,      " and ",
            state.MeterWord, state.CentimeterWord, state.MillimeterWord};
}
