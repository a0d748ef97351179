#include "engine/mixed_number.h"

#include <cmath>

#include "engine/number_text.h"

namespace {

// The fraction cut to the 15 significant digits the program writes, so that
// 1 1/3 and 1.33333333333333 are the same number. A quotient beyond the double
// range is no fraction anyone typed: like a zero denominator, it counts as 0
// and the whole part stands alone.
double FractionValue(std::string_view numeratorText, std::string_view denominatorText) {
    // Where the strict conversion succeeds it agrees with the leading-number
    // parse, and where it fails ("1/2x", "a/2", "/2") the leading-number parse
    // is the natural reading, so the leading-number parse serves for both.
    const double denominator = LeadingNumber(denominatorText);
    if (denominator == 0) {
        return 0;
    }
    const double quotient = LeadingNumber(numeratorText) / denominator;
    if (!std::isfinite(quotient)) {
        return 0;
    }
    return LeadingNumber(NumberText(quotient));
}

}  // namespace

std::string ParseMixedNumber(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::string(text);
    }
    // Only a space before the "/" separates a whole part. Without one ("3/4",
    // "1/2 3") the text is a fraction alone; a blank after the "/" is then
    // dropped by the leading-number parse, as in any number ("1/2 3" is 1/23).
    const std::size_t space = text.find(' ');
    const bool hasWholePart = space < slash;
    const std::string_view wholeText = hasWholePart ? text.substr(0, space) : std::string_view{};
    const std::string_view numeratorText =
        hasWholePart ? text.substr(space + 1, slash - space - 1) : text.substr(0, slash);
    const double whole = LeadingNumber(wholeText);
    const double fraction = FractionValue(numeratorText, text.substr(slash + 1));

    // A negative whole part (also "-0") is extended by the fraction: -3 1/2 is
    // minus three and a half. A sum beyond the double range keeps the whole
    // part alone, as an unreadable fraction does.
    const double sum = std::signbit(whole) ? whole - fraction : whole + fraction;
    return NumberText(std::isfinite(sum) ? sum : whole);
}
