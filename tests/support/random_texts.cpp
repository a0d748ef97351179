/*
 * Draws number-box texts from a seeded Mersenne Twister, so a seed always gives the same sequence
 * of texts. Text picks among fixed edge texts, plain decimals, exponent numbers, mixed numbers and
 * junk. LongText builds texts tens of thousands of characters long. Sign, Digits and Junk are the
 * pieces both build from.
 */
#include "tests/support/random_texts.h"

#include <iterator>
#include <string_view>

namespace {

// Texts at the edges of what the number reading takes, and junk.
constexpr std::string_view kEdgeTexts[] = {
    "",
    "-0",
    "0",
    "1e308",
    "-1e308",
    "1e-320",
    "-1e-320",
    "4.9e-324",
    "1.8e308",
    "1E+400",
    "abc",
    "12abc",
    " 7 ",
    "inf",
    "-inf",
    "nan",
    "NaN",
    "0x1p3",
    "1.7976931348623157e308",
    "+-1",
    "--1",
    "1,5",
    "1/",
    "/2",
    "1 0/0",
    "0 1/0",
    "1 1/2/3",
    ".5",
    "5.",
    "1e",
    "1d3",
    "- 5",
    "3 1/2",
    "99999999999999999999999",
    "-2 3/4",
    "3\u00bd",
    "\uff11\uff12",
    "\u22125",
    "\u20ac5",
};

// Junk is drawn from digits, signs, exponent letters, the slash, a few letters and separators, so
// it often comes close to a number.
constexpr std::string_view kJunkCharacters = "0123456789 .-+eE/abx,:";

}  // namespace

std::string RandomTexts::Text() {
    // The five kinds are equally likely, one in five each.
    switch (Below(5)) {
        case 0:
            return std::string(kEdgeTexts[Below(static_cast<int>(std::size(kEdgeTexts)))]);
        case 1: {
            // A sign appears three times in ten; for example "-482.07", or "9" with no fraction.
            std::string number = Sign() + Digits(1 + Below(6));
            if (Chance(50)) {
                number += '.';
                number += Digits(1 + Below(6));
            }
            return number;
        }
        case 2:
            // The exponent runs from 0 to 339, which reaches past both overflow and underflow of a
            // double. The fraction may be empty, as in "12.E-5".
            return Sign() + Digits(1 + Below(3)) + "." + Digits(Below(15)) +
                   (Chance(50) ? "e" : "E") + Sign() + std::to_string(Below(340));
        case 3:
            // The denominator may be 0, as in "-3 1/0".
            return Sign() + Digits(1 + Below(3)) + " " + Digits(1 + Below(2)) + "/" +
                   Digits(1 + Below(2));
        default:
            // Junk is 0 to 8 characters long and may be empty.
            return Junk(Below(9));
    }
}

std::string RandomTexts::LongText() {
    // The length runs from 32000 to 71999.
    const int length = 32'000 + Below(40'000);
    const std::string zeros(static_cast<std::size_t>(length), '0');
    switch (Below(5)) {
        case 0:
            return Digits(length);
        case 1:
            return std::string(static_cast<std::size_t>(length), ' ') + "3 1/2";
        case 2:
            return "0." + zeros + "1";
        case 3:
            // Both halves together come to about the full length, with a mixed-number slash in the
            // middle.
            return Digits(length / 2) + " 1/" + Digits(length / 2);
        default:
            return Junk(length);
    }
}

std::string RandomTexts::Sign() {
    return Chance(30) ? "-" : "";
}

std::string RandomTexts::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + Below(10));
    }
    return digits;
}

std::string RandomTexts::Junk(int length) {
    std::string junk;
    for (; length > 0; --length) {
        junk += kJunkCharacters[Below(static_cast<int>(kJunkCharacters.size()))];
    }
    return junk;
}
