#pragma once

#include <string>
#include <string_view>

// A value a decoder takes, an address or the contents of a CV, is a whole
// number within a range. It is read by the engine's strict reader, so that
// "12abc" is refused rather than taken as 12.

// A CV holds one byte.
inline constexpr int kHighestCvValue = 255;

// The sentences that refuse one value, each a whole pattern marked for the
// catalogues, with places for the value as typed ("{value}", quoted) and the
// range ("{lowest}", "{highest}"): {N_("address is empty"), N_("address
// {value} is not a whole number"), N_("address {value} is not between
// {lowest} and {highest}")}.
struct WholeNumberWords {
    std::string_view empty;
    std::string_view notWhole;
    std::string_view notBetween;
};

struct WholeNumber {
    int value = 0;
    std::string problem;  // empty when accepted; else a sentence in the current language
};

WholeNumber ReadWholeNumber(std::string_view text, const WholeNumberWords& words, int lowest,
                            int highest);
