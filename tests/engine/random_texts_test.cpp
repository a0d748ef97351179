/*
 * Feeds random texts to TypedTextFault, which gives a description of a broken invariant or
 * nothing. It tests 300,000 texts of 0 to 24 characters, plus ten 100,000-character texts built
 * for long digit runs, fraction forms and extreme exponents. Fixed seeds make every failing text
 * recur, and QuotedValue prints it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/quoted.h"
#include "tests/support/number_properties.h"

namespace {

// Texts that can hit every corner of the number syntax: digits, signs,
// points, slashes, exponent letters, blanks and a few other letters.
constexpr std::string_view kAlphabet = "0123456789000999+-+-..//eEdD    \t\nabxX,$";

std::string RandomText(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string text(length, ' ');
    std::generate(text.begin(), text.end(), [&] { return kAlphabet[pick(random)]; });
    return text;
}

void CheckInvariants(const std::string& text) {
    // An ASSERT in a void helper returns only from the helper, so after a failure the loop goes on
    // and can report further texts.
    ASSERT_EQ(TypedTextFault(text), std::nullopt) << QuotedValue(text);
}

TEST(RandomTextsTest, ShortTextsKeepEveryInvariant) {
    std::mt19937 random(4242);
    std::uniform_int_distribution<std::size_t> length(0, 24);
    for (int i = 0; i < 300'000; ++i) {
        CheckInvariants(RandomText(random, length(random)));
    }
}

TEST(RandomTextsTest, HundredThousandCharacterTextsKeepEveryInvariant) {
    std::mt19937 random(2718);
    const std::string digits(100'000, '7');
    const std::string zeros(100'000, '0');
    const std::string longTexts[] = {
        digits,
        "-" + digits + "/" + digits,
        "0." + zeros + "1",
        "1" + zeros + "e-99999",
        digits + " 1/" + digits,
        "1 " + digits + "/0." + zeros + "1",
        std::string(100'000, ' ') + "3 1/2",
        std::string(100'000, '/'),
        RandomText(random, 100'000),
        RandomText(random, 100'000),
    };
    for (const std::string& text : longTexts) {
        CheckInvariants(text);
    }
}

}  // namespace
