#pragma once

#include <string>
#include <string_view>

// A value typed into a tool's field, read by the engine's strict reader (see
// engine/value_reading.h), or the sentence that refuses it.

// The sentences that refuse one value, each a whole pattern marked for the
// catalogues, with places for the value as typed ("{value}", quoted) and,
// where the reader refused it, the reader's reason ("{problem}"):
// {N_("run {value} {problem}"), N_("run {value} is not more than 0")}. A
// value of any sign needs no second sentence.
struct ValueWords {
    std::string_view unread;
    std::string_view notPositive = {};
};

struct TypedValue {
    std::string_view text;  // as typed, less the blanks around it
    double value = 0;
    std::string problem;  // in the current language; empty when the value is read
};

// A number, a fraction or a mixed number, of any sign.
TypedValue ReadValue(std::string_view text, const ValueWords& words);

// As ReadValue, and more than 0.
TypedValue ReadPositive(std::string_view text, const ValueWords& words);
