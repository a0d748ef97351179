/*
 * Rewrites a number text, plain or with an exponent, as fixed-point digits by string work alone,
 * so no rounding happens here. SplitDigits turns the mantissa and the exponent into one digit
 * string and a count of integer digits. FixedDecimalsText pads that string with zeros on either
 * side, strips the leading integer zeros and pads or cuts the fraction to the length asked for.
 */
#include "pages/arithmetic/fixed_decimals.h"

#include <algorithm>
#include <cstddef>

#include "engine/number_text.h"

namespace {

struct DecimalDigits {
    std::string digits;                // every digit of the mantissa, without the point
    std::ptrdiff_t integerDigits = 0;  // how many of them stand before the point
};

// Splits "1.5E+20" into the digits "15" with 21 integer digits.
DecimalDigits SplitDigits(std::string_view unsignedText) {
    // Without an exponent this is npos, so the mantissa is the whole text and the exponent 0.
    const std::size_t exponentAt = unsignedText.find_first_of("Ee");
    const std::string_view mantissa = unsignedText.substr(0, exponentAt);
    const auto exponent =
        exponentAt == std::string_view::npos
            ? 0
            : static_cast<std::ptrdiff_t>(LeadingNumber(unsignedText.substr(exponentAt + 1)));
    // Without a point, pointAt becomes the mantissa length, so every digit counts as an integer
    // digit.
    const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());

    DecimalDigits split;
    split.digits = mantissa.substr(0, pointAt);
    if (pointAt < mantissa.size()) {
        split.digits += mantissa.substr(pointAt + 1);
    }
    // For "2.5E-3": digits "25", pointAt 1, exponent -3, so integerDigits is -2.
    split.integerDigits = static_cast<std::ptrdiff_t>(pointAt) + exponent;
    return split;
}

}  // namespace

std::string FixedDecimalsText(std::string_view numberText, int decimals) {
    const bool negative = numberText.starts_with('-');
    if (negative) {
        numberText.remove_prefix(1);
    }
    DecimalDigits split = SplitDigits(numberText);
    if (split.integerDigits < 0) {
        // Continuing "2.5E-3": two zeros in front give "0025" with no integer digits, that is
        // .0025.
        split.digits.insert(0, static_cast<std::size_t>(-split.integerDigits), '0');
        split.integerDigits = 0;
    }
    const auto integerDigits = static_cast<std::size_t>(split.integerDigits);
    if (split.digits.size() < integerDigits) {
        // For "1.5E+20" the two digits are padded with zeros to 21.
        split.digits.resize(integerDigits, '0');
    }

    std::string integerPart = split.digits.substr(0, integerDigits);
    // An all-zero integer part becomes empty, which is why 0.25 is written ".25".
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
    std::string fraction = split.digits.substr(integerDigits);
    // resize cuts extra decimals without rounding them, hence the text must be rounded beforehand.
    fraction.resize(static_cast<std::size_t>(decimals), '0');

    return (negative ? "-" : "") + integerPart + "." + fraction;
}

std::string WithWholeZero(std::string fixedText) {
    const std::size_t point = fixedText.starts_with('-') ? 1 : 0;
    if (fixedText.compare(point, 1, ".") == 0) {
        fixedText.insert(point, 1, '0');
    }
    return fixedText;
}
