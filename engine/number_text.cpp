#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/decimal_chars.h"

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kFirstLargeExponent = 15;
constexpr int kLastSmallExponent = -5;

// The largest double rounds to 1.79769313486232E+308, which reads back as
// beyond the range; the largest 15-digit text below it is written instead,
// so every text this program writes can be read again.
constexpr std::string_view kLargestExponent = "308";
constexpr std::string_view kLargestDigits = "179769313486231";

// A finite value rounded to 15 significant digits: its digits without
// trailing zeros and the decimal exponent of the first digit.
struct RoundedDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

RoundedDigits RoundToSignificantDigits(double value) {
    // "-d.dddddddddddddde-ddd" at the most.
    std::array<char, 32> buffer{};
    const std::string_view text = WriteScientific(buffer, value, kSignificantDigits - 1);
    RoundedDigits rounded;
    rounded.negative = text.front() == '-';
    const std::size_t mantissaBegin = rounded.negative ? 1 : 0;
    const std::size_t exponentLetter = text.find('e');
    const std::string_view mantissa = text.substr(mantissaBegin, exponentLetter - mantissaBegin);
    std::string_view exponent = text.substr(exponentLetter + 1);
    rounded.digits.push_back(mantissa.front());
    rounded.digits.append(mantissa.substr(2));
    if (exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), rounded.exponent);
    if (exponent == kLargestExponent && rounded.digits > kLargestDigits) {
        rounded.digits = kLargestDigits;
    }
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

std::string ExponentForm(const RoundedDigits& rounded) {
    std::string text(1, rounded.digits.front());
    if (rounded.digits.size() > 1) {
        text.append(".").append(rounded.digits, 1);
    }
    text += rounded.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(rounded.exponent);
    if (magnitude < 10) {
        text += '0';
    }
    std::array<char, 8> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    text.append(digits.data(), written.ptr);
    return text;
}

std::string PlainForm(const RoundedDigits& rounded) {
    if (rounded.exponent < 0) {
        return "0." + std::string(-rounded.exponent - 1, '0') + rounded.digits;
    }
    const std::size_t wholeLength = static_cast<std::size_t>(rounded.exponent) + 1;
    if (rounded.digits.size() <= wholeLength) {
        return rounded.digits + std::string(wholeLength - rounded.digits.size(), '0');
    }
    return rounded.digits.substr(0, wholeLength) + "." + rounded.digits.substr(wholeLength);
}

// Enough room for the largest double written with every decimal its binary
// value has: 309 whole digits, the point, 1074 decimals and a sign.
constexpr int kMostDecimals = 1074;
constexpr std::size_t kFixedBufferSize = 309 + 1 + kMostDecimals + 1;

}  // namespace

std::string NumberText(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0) {
        return "0";
    }
    const RoundedDigits rounded = RoundToSignificantDigits(value);
    const bool exponentForm =
        rounded.exponent >= kFirstLargeExponent || rounded.exponent <= kLastSmallExponent;
    std::string text = rounded.negative ? "-" : "";
    text += exponentForm ? ExponentForm(rounded) : PlainForm(rounded);
    return text;
}

double RoundToDecimals(double value, int decimals) {
    if (!std::isfinite(value)) {
        return value;
    }
    // The fixed form rounds the exact binary value and sends an exact tie to
    // the even neighbour, which a scaled multiplication could not promise.
    std::array<char, kFixedBufferSize> buffer{};
    return ReadDecimal(WriteFixed(buffer, value, std::clamp(decimals, 0, kMostDecimals))).value;
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return {};
    }
    std::array<char, kFixedBufferSize> buffer{};
    std::string text(WriteFixed(buffer, value, std::clamp(decimals, 0, kMostDecimals)));
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}
