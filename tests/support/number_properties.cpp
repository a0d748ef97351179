#include "tests/support/number_properties.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/mixed_number.h"
#include "engine/number_text.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "pages/arithmetic/typed_number.h"

namespace {

// Fifteen significant digits are within half a unit of the fifteenth digit,
// 5e-15 of the value at most; the largest double, written a little lower so
// that it reads back, is 3.2e-15 off. A subnormal keeps fewer digits than
// that, but never strays by more than its own spacing.
// `roundings` such cuts one after the other stray by that many times as much.
bool IsWithinFifteenDigits(double written, double value, int roundings = 1) {
    constexpr double kRelative = 6e-15;
    return std::fabs(written - value) <=
           roundings *
               std::max(std::fabs(value) * kRelative, std::numeric_limits<double>::denorm_min());
}

std::optional<std::string> WrittenNumberFault(const std::string& written, std::string_view what) {
    if (!IsPlainNumber(written)) {
        return std::string(what) + " is written " + QuotedValue(written) +
               ", which is no plain number";
    }
    return std::nullopt;
}

}  // namespace

bool IsPlainNumber(std::string_view text) {
    const std::optional<double> value = StrictNumber(text);
    return value && !ShowsInfinityOrNaN(text) && NumberText(*value) == text;
}

bool ShowsInfinityOrNaN(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

std::optional<std::string> TypedTextFault(std::string_view text) {
    const double leading = LeadingNumber(text);
    if (!std::isfinite(leading)) {
        return "the leading-number parse is not finite";
    }
    if (auto fault = WrittenNumberFault(NumberText(leading), "the leading number")) {
        return fault;
    }
    // Where the strict conversion succeeds, both readings agree.
    if (const std::optional<double> strict = StrictNumber(text)) {
        if (!std::isfinite(*strict) || *strict != leading) {
            return "the strict conversion gives " + NumberText(*strict) +
                   ", the leading-number parse " + NumberText(leading);
        }
    }

    const std::string rewritten = ParseMixedNumber(text);
    if (text.find('/') == std::string_view::npos) {
        if (rewritten != text) {
            return "the mixed-number rewrite changed a text without \"/\" into " +
                   QuotedValue(rewritten);
        }
    } else if (auto fault = WrittenNumberFault(rewritten, "the mixed number")) {
        return fault;
    }

    // A typed box shows the number the page takes from it.
    std::string box(text);
    const double taken = TakeTypedNumber(box);
    if (auto fault = WrittenNumberFault(box, "the typed box")) {
        return fault;
    }
    if (taken != StrictNumber(box)) {
        return "the typed box shows " + QuotedValue(box) + " but the page takes " +
               NumberText(taken);
    }
    return std::nullopt;
}

std::optional<std::string> NumberTextFault(double value) {
    const std::string written = NumberText(value);
    if (!std::isfinite(value)) {
        if (!written.empty()) {
            return "infinity or NaN is written " + QuotedValue(written);
        }
        return std::nullopt;
    }
    if (auto fault = WrittenNumberFault(written, "the number")) {
        return fault;
    }
    if (!IsWithinFifteenDigits(*StrictNumber(written), value)) {
        return QuotedValue(written) + " is more than 15 significant digits away from the number";
    }
    return std::nullopt;
}

std::optional<std::string> StrictReadingFault(std::string_view text) {
    const ValueCheck number = CheckNumber(text);
    if (!number.problem.empty()) {
        return std::nullopt;
    }
    if (!std::isfinite(number.value)) {
        return "the strict reader accepts a number that is not finite";
    }
    // The window reads what the strict reader hands over, the value less its
    // blanks. A plain number it reads as it is; a fraction it cuts to 15
    // digits, and the sum of a mixed number again.
    const double lenient = LeadingNumber(ParseMixedNumber(number.text));
    const bool fraction = number.text.find('/') != std::string_view::npos;
    const bool same =
        fraction ? IsWithinFifteenDigits(lenient, number.value, 2) : lenient == number.value;
    if (!same) {
        return "the strict reader reads " + NumberText(number.value) + ", the window " +
               NumberText(lenient);
    }
    return std::nullopt;
}
