#include "engine/number_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/decimal_chars.h"

namespace {

// What a scan of the number syntax found at the start of a text.
struct ScannedNumber {
    std::size_t length = 0;       // characters that belong to the number; 0 when no digit was read
    std::optional<double> value;  // no value when the number lies beyond the double range
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

std::size_t SkipDigits(std::string_view text, std::size_t from) {
    while (from < text.size() && IsDigit(text[from])) {
        ++from;
    }
    return from;
}

// The exponent's digits saturate far beyond any double's exponent, so a
// thousand-digit exponent cannot overflow the arithmetic that judges it.
std::int64_t SaturatedExponent(std::string_view sign, std::string_view digits) {
    constexpr std::int64_t kSaturation = 1'000'000'000;
    std::int64_t magnitude = 0;
    for (char digit : digits) {
        magnitude = std::min(kSaturation, magnitude * 10 + (digit - '0'));
    }
    return sign == "-" ? -magnitude : magnitude;
}

// The decimal reading may report underflow and overflow alike; a value too small to hold
// is a plain zero, only a value too large has no reading. The decimal order
// of the first significant digit tells the two apart.
bool IsTooLarge(std::string_view wholeDigits, std::string_view fractionDigits,
                std::int64_t exponent) {
    const std::size_t firstWhole = wholeDigits.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return exponent + static_cast<std::int64_t>(wholeDigits.size() - firstWhole - 1) >= 0;
    }
    const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) {
        return false;
    }
    return exponent - static_cast<std::int64_t>(firstFraction + 1) >= 0;
}

// Reads [sign] digits [. digits] [(E|e|D|d) [sign] digits] from the start of
// text; digits are needed before or after the period, and an exponent letter
// without digits after it is not part of the number.
ScannedNumber ScanNumber(std::string_view text) {
    std::size_t position = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && IsSign(text[0])) {
        ++position;
    }
    const std::size_t wholeBegin = position;
    position = SkipDigits(text, position);
    const std::string_view wholeDigits = text.substr(wholeBegin, position - wholeBegin);
    std::string_view fractionDigits;
    if (position < text.size() && text[position] == '.') {
        const std::size_t fractionBegin = position + 1;
        position = SkipDigits(text, fractionBegin);
        fractionDigits = text.substr(fractionBegin, position - fractionBegin);
    }
    if (wholeDigits.empty() && fractionDigits.empty()) {
        return {0, 0.0};
    }
    std::string_view exponentSign;
    std::string_view exponentDigits;
    if (position < text.size() && IsExponentLetter(text[position])) {
        std::size_t digitsBegin = position + 1;
        if (digitsBegin < text.size() && IsSign(text[digitsBegin])) {
            ++digitsBegin;
        }
        const std::size_t digitsEnd = SkipDigits(text, digitsBegin);
        if (digitsEnd > digitsBegin) {
            exponentSign = text.substr(position + 1, digitsBegin - position - 1);
            exponentDigits = text.substr(digitsBegin, digitsEnd - digitsBegin);
            position = digitsEnd;
        }
    }

    // The decimal reading knows neither a plus sign nor the exponent letter D,
    // so it reads a rewritten copy.
    std::string normalized;
    normalized.reserve(wholeDigits.size() + fractionDigits.size() + exponentDigits.size() + 5);
    if (negative) {
        normalized += '-';
    }
    normalized.append(wholeDigits).append(".").append(fractionDigits);
    if (!exponentDigits.empty()) {
        normalized.append("e").append(exponentSign == "-" ? "-" : "").append(exponentDigits);
    }
    const auto [value, outOfRange] = ReadDecimal(normalized);
    if (outOfRange) {
        if (IsTooLarge(wholeDigits, fractionDigits,
                       SaturatedExponent(exponentSign, exponentDigits))) {
            return {position, std::nullopt};
        }
        return {position, negative ? -0.0 : 0.0};
    }
    return {position, value};
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::string withoutBlanks;
    withoutBlanks.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(withoutBlanks),
                 [](char c) { return !IsBlank(c); });
    return ScanNumber(withoutBlanks).value.value_or(0.0);
}

std::optional<double> StrictNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const ScannedNumber scanned = ScanNumber(trimmed);
    if (scanned.length == 0 || scanned.length != trimmed.size()) {
        return std::nullopt;
    }
    return scanned.value;
}
