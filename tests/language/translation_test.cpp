/*
 * Checks translation and the decimal mark in English, in German, and for a language the program
 * has no catalogue for.
 */
#include "language/translation.h"

#include <gtest/gtest.h>

#include "tests/support/language_guard.h"

namespace {

TEST(Translation, EnglishIsTheSourceText) {
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Translate("Drubin Converter"), "Drubin Converter");
    EXPECT_EQ(TranslatePlural("{count} inch", "{count} inches", 1), "{count} inch");
    // Only a count of 1 takes the singular source text; 0 takes the plural.
    EXPECT_EQ(TranslatePlural("{count} inch", "{count} inches", 0), "{count} inches");
    EXPECT_EQ(DecimalMark(), '.');
    EXPECT_EQ(WithDecimalMark("99.06"), "99.06");
    EXPECT_EQ(ReadDecimalMark("2,5"), "2,5") << "a comma means no decimal in English";
}

TEST(Translation, GermanWritesADecimalComma) {
    const LanguageGuard german("de");
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(DecimalMark(), ',');
    EXPECT_EQ(WithDecimalMark("99.06"), "99,06");
    EXPECT_EQ(Translate("a text no catalogue has"), "a text no catalogue has");
}

TEST(Translation, GermanReadsATypedDecimalComma) {
    const LanguageGuard german("de");
    // Only a lone decimal comma becomes a point; text with both marks or with none stays as typed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2,5", "2.5"},     {"2.5", "2.5"},         {"-0,125", "-0.125"},
        {"3 1/2", "3 1/2"}, {"1.234,5", "1.234,5"}, {"", ""},
    };
    for (const auto& [typed, read] : cases) {
        EXPECT_EQ(ReadDecimalMark(typed), read) << typed;
    }
}

TEST(Translation, ALanguageTheProgramDoesNotSpeakIsEnglish) {
    const LanguageGuard klingon("tlh");
    // An unknown language code falls back to English, its decimal mark included.
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(DecimalMark(), '.');
}

}  // namespace
