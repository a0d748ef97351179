/*
 * Checks ReadScaleName, which turns a typed scale into a ratio with the table's spelling of its
 * name, or into a message. Rows cover names matched without regard to case, bare ratios with or
 * without "1:", family names that list their members, and refusals. A refused or family text reads
 * as ratio 0 with no name, and a ratio reads with no name. The other tests keep NamedScales and
 * kScales consistent: names unique in lower case, each with a standard and read back to its own
 * ratio, every window ratio named, and RatioText reproducing the window captions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/named_scales.h"
#include "engine/scale_tables.h"
#include "tests/support/row_name.h"

namespace {

// A scale as typed, and the ratio and name it reads as (or the message).
struct ScaleNameCase : NamedRow {
    std::string typed;
    double ratio;
    std::string tableName;
    std::string problem;
};

// The two families list their choices differently: G names its four members with each ratio in
// brackets, while Large lists five bare ratios, 1:32 among them.
const std::string kGChoices =
    "a name of several scales; name one of G-20.3 (1:20.3), G-22.5 (1:22.5), G-24 (1:24), "
    "G-29 (1:29)";
const std::string kLargeChoices =
    "a name of several scales; name one of 1:20.3, 1:22.5, 1:24, 1:29, 1:32";
// Built from ScaleNamesList, so the expected message follows the table when names are added.
const std::string kNoScale = "name one of " + ScaleNamesList() + ", or give a ratio 1:R";
const std::string kOutOfRange = "a custom ratio 1:R needs R from 1 to 1000";

// "1:1" and "1:1000" are accepted, while "1:0.5" and "1:1000.5" get the range message, so both
// bounds are inclusive. "1:inf", "1: 87" and "1:1/2" get the general message instead, and "h0"
// reads as H0 at 87, not HO at 87.1.
const ScaleNameCase kCases[] = {
    // The names of the window's pages keep its ratios.
    {"Z", "Z", 220, "Z", ""},
    {"N", "N", 160, "N", ""},
    {"HO", "HO", 87.1, "HO", ""},
    {"OO", "OO", 76, "OO", ""},
    {"S", "S", 64, "S", ""},
    {"O", "O", 48, "O", ""},
    // The others, and regional variants by qualified names.
    {"EuropeanH0WithZero", "H0", 87, "H0", ""},
    {"TT", "TT", 120, "TT", ""},
    {"BritishN", "N-UK", 148, "N-UK", ""},
    {"JapaneseN", "N-JP", 150, "N-JP", ""},
    {"BritishO", "O-UK", 43.5, "O-UK", ""},
    {"EuropeanO", "O-EU", 45, "O-EU", ""},
    {"GaugeOne", "Gauge-1", 32, "Gauge-1", ""},
    {"GardenTwentyPointThree", "G-20.3", 20.3, "G-20.3", ""},
    {"GardenTwentyTwoAndAHalf", "G-22.5", 22.5, "G-22.5", ""},
    {"GardenTwentyFour", "G-24", 24, "G-24", ""},
    {"GardenTwentyNine", "G-29", 29, "G-29", ""},
    // Without regard to case; the table's spelling comes back.
    {"SmallLetters", "ho", 87.1, "HO", ""},
    {"MixedCase", "n-uk", 148, "N-UK", ""},
    {"SmallH0IsNotHO", "h0", 87, "H0", ""},
    {"GaugeOneInCapitals", "GAUGE-1", 32, "Gauge-1", ""},
    // Ratios, and the captions of the window's options.
    {"Caption", "1:87.1", 87.1, "", ""},
    {"CustomRatio", "1:45.5", 45.5, "", ""},
    {"RatioAlone", "64", 64, "", ""},
    {"SmallestRatio", "1:1", 1, "", ""},
    {"LargestRatio", "1:1000", 1000, "", ""},
    {"ExponentRatio", "1:1E3", 1000, "", ""},
    // Names of several scales list their choices.
    {"GardenFamily", "G", 0, "", kGChoices},
    {"GardenFamilySmall", "g", 0, "", kGChoices},
    {"LargeFamily", "Large", 0, "", kLargeChoices},
    {"LargeFamilySmall", "large", 0, "", kLargeChoices},
    // Everything else is refused.
    {"Empty", "", 0, "", kNoScale},
    {"UnknownName", "HOn3", 0, "", kNoScale},
    {"NameWithBlank", "HO ", 0, "", kNoScale},
    {"RatioWithBlank", "1: 87", 0, "", kNoScale},
    {"RatioAsFraction", "1:1/2", 0, "", kNoScale},
    {"OtherFirstNumber", "2:87", 0, "", kNoScale},
    {"Infinity", "1:inf", 0, "", kNoScale},
    {"RatioBelowOne", "1:0.5", 0, "", kOutOfRange},
    {"RatioZero", "0", 0, "", kOutOfRange},
    {"NegativeRatio", "1:-87", 0, "", kOutOfRange},
    {"RatioAboveThousand", "1:1000.5", 0, "", kOutOfRange},
};

class ReadScaleNameTest : public ::testing::TestWithParam<ScaleNameCase> {};

TEST_P(ReadScaleNameTest, ReadsTheScale) {
    const ScaleNameCase& row = GetParam();
    const ScaleNameReading reading = ReadScaleName(row.typed);
    EXPECT_EQ(reading.ratio, row.ratio);
    EXPECT_EQ(reading.name, row.tableName);
    EXPECT_EQ(reading.problem, row.problem);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadScaleNameTest, ::testing::ValuesIn(kCases), RowName());

TEST(NamedScalesTest, EveryNameIsOneScaleWhateverItsCase) {
    // Names go in lower-cased, so two names that differ only in case make insert's second member
    // false and fail the check.
    std::set<std::string> names;
    for (const NamedScale& scale : NamedScales()) {
        std::string lower(scale.name);
        for (char& c : lower) {
            // The cast to unsigned char is needed because std::tolower on a negative char value is
            // undefined.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_TRUE(names.insert(lower).second) << scale.name;
        EXPECT_FALSE(scale.standard.empty()) << scale.name;
        EXPECT_EQ(ReadScaleName(scale.name).ratio, scale.ratio) << scale.name;
    }
}

TEST(NamedScalesTest, EveryRatioOfTheWindowHasAName) {
    for (const ScaleEntry& page : kScales) {
        bool named = false;
        for (const NamedScale& scale : NamedScales()) {
            // The ratios are compared exactly, so each window ratio must equal a table ratio to
            // the last bit.
            named = named || scale.ratio == page.ratio;
        }
        EXPECT_TRUE(named) << page.caption;
    }
}

TEST(NamedScalesTest, RatioTextIsTheWindowsCaption) {
    for (const ScaleEntry& page : kScales) {
        // Every caption must be what RatioText writes for its ratio, such as "1:87.1" for 87.1.
        EXPECT_EQ(RatioText(page.ratio), page.caption);
    }
}

}  // namespace
