/*
 * Reads typed text into exact fractions. ExactDecimal splits a plain or exponent-notation decimal
 * into a whole-number mantissa and a power of ten. ExactValue adds the forms "a/b" and "w a/b" by
 * dividing and adding ExactDecimal readings. Text that cannot be read, or a value that does not
 * fit, gives nullopt.
 */
#include "tools/car_weight/exact_reading.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace car_weight {

namespace {

// Larger exponents give no 128-bit value anyway; stopping there keeps an
// exponent of a thousand digits from taking long.
constexpr long kLargestExponent = 100'000;

// "[+]digits[.digits][(E|e|D|d)[sign]digits]" with no minus sign before it.
std::optional<ExactFraction> ExactDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // E, e, D and d all start the exponent.
    const std::size_t exponentAt = text.find_first_of("EeDd");
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view written = text.substr(exponentAt + 1);
        const bool negative = !written.empty() && written.front() == '-';
        if (!written.empty() && (written.front() == '-' || written.front() == '+')) {
            written.remove_prefix(1);
        }
        for (const char digit : written) {
            // The cap keeps the exponent arithmetic within long, however many digits are typed.
            exponent = std::min(kLargestExponent, exponent * 10 + (digit - '0'));
        }
        exponent = negative ? -exponent : exponent;
    }
    std::string digits;
    bool afterPoint = false;
    // Each digit after the point lowers the exponent by one: "5.10" gives the digits "510" and
    // exponent −2.
    for (const char c : text.substr(0, exponentAt)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            exponent -= afterPoint ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    // Leading zeros are dropped and trailing zeros move into the exponent: "510" with −2 becomes
    // "51" with −1, which is 51/10.
    digits.erase(0, digits.find_first_not_of('0'));
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    exponent += static_cast<long>(digits.size() - significant);
    digits.resize(significant);
    WholeNumber mantissa = 0;
    for (const char digit : digits) {
        if (__builtin_mul_overflow(mantissa, 10, &mantissa) ||
            __builtin_add_overflow(mantissa, digit - '0', &mantissa)) {
            return std::nullopt;
        }
    }
    // A power of ten that does not fit is accepted only when the value is zero, which reads as
    // 0/1.
    const auto power = PowerOfTen(static_cast<unsigned>(std::labs(exponent)));
    if (!power) {
        return mantissa == 0 ? std::optional(Ratio(0, 1)) : std::nullopt;
    }
    if (exponent < 0) {
        return Ratio(mantissa, *power);
    }
    // A positive exponent multiplies, and Product reports overflow.
    return Product(Ratio(mantissa, 1), Ratio(*power, 1));
}

}  // namespace

// Text without a slash is read as a plain decimal.
std::optional<ExactFraction> ExactValue(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return ExactDecimal(text);
    }
    const std::string_view beforeSlash = text.substr(0, slash);
    const std::size_t space = beforeSlash.find(' ');
    // A space before the slash marks a mixed number. In "1 1/2" the whole is "1", the numerator is
    // "1" found after the spaces, and the denominator is "2".
    const bool mixed = space != std::string_view::npos;
    const auto whole = mixed ? ExactDecimal(beforeSlash.substr(0, space)) : Ratio(0, 1);
    const auto numerator = ExactDecimal(
        mixed ? beforeSlash.substr(beforeSlash.find_first_not_of(' ', space)) : beforeSlash);
    const auto denominator = ExactDecimal(text.substr(slash + 1));
    // A zero denominator is refused like unreadable text.
    if (!whole || !numerator || !denominator || denominator->numerator == 0) {
        return std::nullopt;
    }
    // Division multiplies by the flipped denominator. For "1 1/2", 1/1 × 1/2 = 1/2, and adding the
    // whole gives 3/2.
    const auto fraction =
        Product(*numerator, ExactFraction{denominator->denominator, denominator->numerator});
    return fraction ? Sum(*whole, *fraction) : std::nullopt;
}

}  // namespace car_weight
