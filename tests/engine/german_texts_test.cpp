// The engine's own texts in German: what a scale means, why a value or a
// scale is refused, and how a count takes its plural form.
#include <gtest/gtest.h>

#include <string>

#include "engine/counts.h"
#include "engine/named_scales.h"
#include "engine/unit_counts.h"
#include "engine/value_reading.h"
#include "tests/support/language_guard.h"
#include "tests/support/row_name.h"

namespace {

// One row: the scale text as typed and the German meaning ScaleMeaning writes for it.
struct ScaleMeaningCase : NamedRow {
    std::string typed;
    std::string meaning;
};

// Named scales give their ratio and its source, and a ratio within range is echoed. Each refusal
// quotes the typed text. An ambiguous name lists its choices, a ratio over 1000 states the range,
// and a text with a blank after the colon gets the list of every scale name.
const ScaleMeaningCase kScaleMeanings[] = {
    {"NamedByAStandard", "HO", "HO ist 1:87.1, NMRA S-1.2"},
    {"NamedByItsPractice", "G-24", "G-24 ist 1:24, ein halber Zoll pro Fuß"},
    {"Ratio", "1:45", "1:45"},
    {"SeveralScales", "G",
     "Maßstab \"G\": ein Name mehrerer Maßstäbe; nennen Sie einen von G-20.3 (1:20.3), "
     "G-22.5 (1:22.5), G-24 (1:24), G-29 (1:29)"},
    {"RatioOutOfRange", "1:2500",
     "Maßstab \"1:2500\": ein eigenes Verhältnis 1:R braucht R von 1 bis 1000"},
    {"Blanks", "1: 45",
     "Maßstab \"1: 45\": nennen Sie einen von " + ScaleNamesList() +
         " oder geben Sie ein Verhältnis 1:R an"},
};

class GermanScaleMeanings : public ::testing::TestWithParam<ScaleMeaningCase> {};

TEST_P(GermanScaleMeanings, ReadAsGermanWritesThem) {
    const LanguageGuard german("de");
    // The typed text is read into a scale name and also passed again as it stands, so a refusal
    // can quote it as typed.
    EXPECT_EQ(ScaleMeaning(ReadScaleName(GetParam().typed), GetParam().typed), GetParam().meaning);
}

INSTANTIATE_TEST_SUITE_P(German, GermanScaleMeanings, ::testing::ValuesIn(kScaleMeanings),
                         RowName());

TEST(GermanValueReading, TakesTheFractionListsEntryForNoneAsEitherLanguageWritesIt) {
    const LanguageGuard german("de");
    // While German is in use, both the German and the English list entry for no fraction read as
    // zero with no problem.
    for (const std::string_view entry : {"(ohne)", "(none)"}) {
        const ValueCheck check = CheckFractionEntry(entry);
        EXPECT_EQ(check.problem, "") << entry;
        EXPECT_EQ(check.value, 0) << entry;
    }
}

TEST(GermanValueReading, MessagesFollowTheLanguageInUse) {
    // Outside the guard the English message is given, and it comes back once the guard's block
    // ends, so the language is looked up at each call.
    EXPECT_EQ(CheckNumber("").problem, "is empty");
    {
        const LanguageGuard german("de");
        EXPECT_EQ(CheckNumber("").problem, "ist leer");
        EXPECT_EQ(CheckCustomRatio("0").problem,
                  "ein eigenes Verhältnis 1:R braucht R von 1 bis 1000");
    }
    EXPECT_EQ(CheckCustomRatio("0").problem, "a custom ratio 1:R needs R from 1 to 1000");
}

// A count written with decimals is no singular, even where its whole part is 1.
struct CountCase : NamedRow {
    std::string number;
    std::string counted;
};

// Only a whole 1, positive or negative, is singular; 1000001 is plural. Any decimals, even 1.00,
// make the count plural, and German writes their point as a comma, while the exponent form keeps
// its text.
const CountCase kCounts[] = {
    {"One", "1", "1 Unze"},
    {"Zero", "0", "0 Unzen"},
    {"OneWithDecimals", "1.00", "1,00 Unzen"},
    {"BelowOne", "0.71", "0,71 Unzen"},
    {"AboveOne", "1.5", "1,5 Unzen"},
    {"NegativeOne", "-1", "-1 Unze"},
    {"LargeWholeEndingInOne", "1000001", "1000001 Unzen"},
    {"ExponentForm", "1E+20", "1E+20 Unzen"},
};

class GermanCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(GermanCounts, TakeTheirPluralForm) {
    const LanguageGuard german("de");
    // NumberCount turns the number text into the count that Counted pairs with the ounce word.
    EXPECT_EQ(Counted(kOunceCount, NumberCount(GetParam().number)), GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(German, GermanCounts, ::testing::ValuesIn(kCounts), RowName());

}  // namespace
