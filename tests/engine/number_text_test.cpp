/*
 * Checks NumberText and RoundToDecimals. NumberText writes at most 15 significant digits: plain
 * form from 0.0001 up to just below 1E+15, otherwise exponent form with a sign and at least two
 * exponent digits. It drops trailing zeros and a bare point, writes either zero as "0", and writes
 * non-finite values as an empty text. A random round trip over bit patterns checks that each
 * written text reads back through StrictNumber to the same text. The rounding rows show
 * RoundToDecimals judging the exact binary value and sending exact ties to the even neighbour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>

#include "engine/number_text.h"
#include "tests/support/row_name.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

struct TextCase : NamedRow {
    double value;
    std::string_view text;
};

// The form is chosen after rounding: 999999999999999.5 rounds to sixteen digits, so it is written
// as 1E+15. The tie 999999999999998.5 goes to the even 999999999999998 and stays plain.
// 0.00009999999999999999 rounds up to 0.0001 and lands in plain form.
const TextCase kTextCases[] = {
    {"Decimal", 3.5, "3.5"},
    {"WholeNumberHasNoPoint", 12, "12"},
    {"ZeroBeforePoint", 0.5, "0.5"},
    {"Negative", -2.5, "-2.5"},
    {"OneThirdHasFifteenDigits", 1.0 / 3, "0.333333333333333"},
    {"TwoThirdsRoundsLastDigit", 2.0 / 3, "0.666666666666667"},
    {"BinaryNoiseIsRoundedAway", 0.1 + 0.2, "0.3"},
    {"NoTrailingZeros", 100, "100"},
    {"FifteenDigitWholeNumber", 999999999999999, "999999999999999"},
    {"BelowExponentForm", 1e14, "100000000000000"},
    {"TenToTheFifteenth", 1e15, "1E+15"},
    {"RoundsUpIntoExponentForm", 999999999999999.5, "1E+15"},
    {"TieBelowStaysPlain", 999999999999998.5, "999999999999998"},
    {"LargeWithDigits", 123456789012345678.0, "1.23456789012346E+17"},
    {"ThreeDigitExponent", 1.5e100, "1.5E+100"},
    {"SmallExponentForm", 0.000015, "1.5E-05"},
    {"NegativeSmall", -0.00001, "-1E-05"},
    {"TenToTheMinusFour", 0.0001, "0.0001"},
    {"RoundsUpOutOfExponentForm", 0.00009999999999999999, "0.0001"},
    {"SmallPlain", 0.00012345, "0.00012345"},
    {"VerySmall", 1e-300, "1E-300"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"LargestDoubleStaysReadable", kLargest, "1.79769313486231E+308"},
    {"NegativeLargestDouble", -kLargest, "-1.79769313486231E+308"},
    {"Zero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"Infinity", kInfinity, ""},
    {"NegativeInfinity", -kInfinity, ""},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""},
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest, ::testing::ValuesIn(kTextCases), RowName());

// Every text written must read back as a number that writes the same text,
// within the rounding to 15 digits.
TEST(NumberTextRoundTripTest, RandomDoublesReadBackAsTheSameText) {
    // A fixed seed makes any failing value recur on every run.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 200'000; ++i) {
        // Every bit pattern, as std::bit_cast would give it (the WebAssembly
        // build's C++ library has no bit_cast).
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are written as empty text, which cannot read back, so they are
        // skipped.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = NumberText(value);
        const std::optional<double> reread = StrictNumber(text);
        ASSERT_TRUE(reread.has_value()) << text;
        EXPECT_EQ(NumberText(*reread), text);
        // Rounding to 15 significant digits moves a value by at most half a unit in the 15th
        // digit, which is 5e-15 of its magnitude. The added denorm_min covers subnormals, where
        // the spacing of doubles is absolute.
        EXPECT_LE(std::abs(*reread - value),
                  std::abs(value) * 5e-15 + std::numeric_limits<double>::denorm_min())
            << text;
    }
}

struct RoundingCase : NamedRow {
    double value;
    int decimals;
    double rounded;
};

// 2.675 and 1.005 are stored slightly below the decimal value, so they round down to 2.67 and 1.
// 0.125 and 0.0625 are exact binary ties and go to the even digit. Negative places count as 0, and
// 2000 places leave 0.1 unchanged.
const RoundingCase kRoundingCases[] = {
    {"BinaryValueBelowTie", 2.675, 2, 2.67},
    {"ExactTieToEvenDown", 0.125, 2, 0.12},
    {"ExactTieToEvenUp", 0.375, 2, 0.38},
    {"NegativeExactTie", -0.125, 2, -0.12},
    {"HalfToEvenZero", 0.5, 0, 0},
    {"HalfToEvenTwo", 2.5, 0, 2},
    {"HalfUpToEvenTwo", 1.5, 0, 2},
    {"HalfUpToEvenFour", 3.5, 0, 4},
    {"NegativeHalfToEven", -2.5, 0, -2},
    {"BinaryValueBelowOnePointOhFive", 1.005, 2, 1},
    {"BinaryValueBelowOnePointFourFive", 1.45, 1, 1.4},
    {"ThreePlacesExactTie", 0.0625, 3, 0.062},
    {"ThreePlacesExactTieUp", 0.1875, 3, 0.188},
    {"PlainRoundingUp", 123.456, 1, 123.5},
    {"FourPlaces", 30.479999, 4, 30.48},
    {"NothingToRound", 1e20, 2, 1e20},
    {"NegativePlacesCountAsNone", 2.5, -1, 2},
    {"ManyPlacesKeepTheValue", 0.1, 2000, 0.1},
    {"LargestDouble", kLargest, 0, kLargest},
    {"Infinity", kInfinity, 2, kInfinity},
};

class RoundToDecimalsTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToDecimalsTest, SendsExactTiesToTheEvenNeighbour) {
    EXPECT_EQ(RoundToDecimals(GetParam().value, GetParam().decimals), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToDecimalsTest, ::testing::ValuesIn(kRoundingCases),
                         RowName());

TEST(RoundToDecimalsSpecialTest, NotANumberStaysNotANumber) {
    EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(RoundToDecimalsSpecialTest, SmallNegativeShowsAsZero) {
    // -0.4 rounds to a zero that may be negative; EXPECT_EQ accepts either zero, and the text
    // check makes sure no "-0" is shown.
    const double rounded = RoundToDecimals(-0.4, 0);
    EXPECT_EQ(rounded, 0);
    EXPECT_EQ(NumberText(rounded), "0");
}

}  // namespace
