#pragma once

#include <string>
#include <string_view>

// A value a decoder takes, an address or the contents of a CV, is a whole
// number within a range. It is read by the engine's strict reader, so that
// "12abc" is refused rather than taken as 12.

// A CV holds one byte.
inline constexpr int kHighestCvValue = 255;

struct WholeNumber {
    int value = 0;
    std::string problem;  // empty when accepted; else a sentence that names the text
};

// `name` is what the message calls the value: "address", "CV17".
WholeNumber ReadWholeNumber(std::string_view name, std::string_view text, int lowest, int highest);
