#include "engine/value_reading.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/fraction_texts.h"
#include "engine/kept_text.h"
#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/scale_tables.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

// Translators: the problems of a value follow the value, as in
// "\"abc\" is not a number, a fraction or a mixed number".
constexpr std::string_view kEmpty = N_("is empty");
constexpr std::string_view kNotANumber = N_("is not a number, a fraction or a mixed number");
constexpr std::string_view kZeroDenominator = N_("has a denominator of 0");

enum class Sign { Allowed, Refused };

// One number of the window's syntax, with no blank inside or around it: the
// window's leading-number parse drops blanks wherever they are, so "1 000"
// would be read as 1000 there.
struct Number {
    std::optional<double> value;  // none when the text is no number or too large
    bool tooLarge = false;        // a number, but beyond the double range
};

// Spaces and tabs; every list and command line holds values among them.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

Number ReadNumber(std::string_view text, Sign sign) {
    if (text.empty() || std::any_of(text.begin(), text.end(), IsBlank)) {
        return {};
    }
    if (sign == Sign::Refused && (text.front() == '-' || text.front() == '+')) {
        return {};
    }
    if (const std::optional<double> value = StrictNumber(text)) {
        return {value};
    }
    // StrictNumber has no value for a wrong syntax nor for a value beyond the
    // double range. The syntax does not depend on which digits are written, and
    // with all of them 0 no value is too large: that tells the two apart.
    std::string zeroed(text);
    std::replace_if(
        zeroed.begin(), zeroed.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
    return {std::nullopt, StrictNumber(zeroed).has_value()};
}

// `problem` in the current language.
ValueCheck Refused(std::string_view text, std::string_view problem) {
    return {text, problem};
}

ValueCheck Accepted(std::string_view text, double value) {
    return {text, {}, value};
}

// The problem of a number that did not read, or none.
std::string_view ProblemOf(const Number& number) {
    if (number.value) {
        return {};
    }
    return Translate(number.tooLarge ? kBeyondTheRange : kNotANumber);
}

// "N/D", or "W N/D" with the whole part W: the window reads it as W plus N/D,
// a negative W extended by the fraction ("-3 1/2" is -3.5).
ValueCheck CheckFraction(std::string_view text, std::size_t slash) {
    const std::string_view beforeSlash = text.substr(0, slash);
    const std::size_t space = beforeSlash.find(' ');
    const bool mixed = space != std::string_view::npos;
    const Number whole =
        mixed ? ReadNumber(beforeSlash.substr(0, space), Sign::Allowed) : Number{0.0};
    // One or more spaces part the whole part from the numerator.
    const std::size_t numeratorStart = mixed ? beforeSlash.find_first_not_of(' ', space) : 0;
    const std::string_view numeratorText = numeratorStart == std::string_view::npos
                                               ? std::string_view{}
                                               : beforeSlash.substr(numeratorStart);
    const Number numerator = ReadNumber(numeratorText, mixed ? Sign::Refused : Sign::Allowed);
    const Number denominator = ReadNumber(text.substr(slash + 1), Sign::Refused);
    if (!whole.value || !numerator.value || !denominator.value) {
        // The first part that is no number says why.
        const Number& unread = !whole.value ? whole : !numerator.value ? numerator : denominator;
        return Refused(text, ProblemOf(unread));
    }
    if (*denominator.value == 0) {
        return Refused(text, Translate(kZeroDenominator));
    }
    const double fraction = *numerator.value / *denominator.value;
    const double sum =
        std::signbit(*whole.value) ? *whole.value - fraction : *whole.value + fraction;
    if (!std::isfinite(fraction) || !std::isfinite(sum)) {
        return Refused(text, Translate(kBeyondTheRange));
    }
    return Accepted(text, sum);
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

ValueCheck CheckNumber(std::string_view value) {
    const std::string_view text = TrimBlanks(value);
    if (text.empty()) {
        return Refused(text, Translate(kEmpty));
    }
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        return CheckFraction(text, slash);
    }
    return CheckPlainNumber(text);
}

ValueCheck CheckPlainNumber(std::string_view value) {
    const std::string_view text = TrimBlanks(value);
    if (text.empty()) {
        return Refused(text, Translate(kEmpty));
    }
    const Number number = ReadNumber(text, Sign::Allowed);
    if (!number.value) {
        return Refused(text, ProblemOf(number));
    }
    return Accepted(text, *number.value);
}

std::string CustomRatioRange() {
    return Fill(Translate("{smallest} to {largest}"),
                {{"smallest", WithDecimalMark(NumberText(kSmallestCustomRatio))},
                 {"largest", WithDecimalMark(NumberText(kLargestCustomRatio))}});
}

std::string_view CustomRatioOutOfRange() {
    return KeptText(Fill(Translate("a custom ratio 1:R needs R from {range}"),
                         {{"range", CustomRatioRange()}}));
}

ValueCheck CheckCustomRatio(std::string_view value) {
    const ValueCheck check = CheckPlainNumber(value);
    if (check.problem.empty() &&
        (check.value < kSmallestCustomRatio || check.value > kLargestCustomRatio)) {
        return Refused(check.text, CustomRatioOutOfRange());
    }
    return check;
}

ValueCheck CheckFractionEntry(std::string_view value) {
    const std::string_view text = TrimBlanks(value);
    if (text.empty()) {
        return Refused(text, Translate(kEmpty));
    }
    // The list's entry for no fraction counts as the list writes it and as
    // the current language shows it.
    if (text == Translate(kNoFractionEntry)) {
        return Accepted(text, 0);
    }
    const auto entries = FractionListEntries();
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (text == entries[position]) {
            return Accepted(text, static_cast<double>(position) / kThirtySecondsPerInch);
        }
    }
    return Refused(text, KeptText(Fill(Translate("is not one of the listed fractions: {list}"),
                                       {{"list", FractionListInShort()}})));
}
