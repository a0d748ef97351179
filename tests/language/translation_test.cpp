#include "language/translation.h"

#include <gtest/gtest.h>

#include "tests/support/language_guard.h"

namespace {

TEST(Translation, EnglishIsTheSourceText) {
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Translate("Drubin Converter"), "Drubin Converter");
    EXPECT_EQ(TranslatePlural("{count} inch", "{count} inches", 1), "{count} inch");
    EXPECT_EQ(TranslatePlural("{count} inch", "{count} inches", 0), "{count} inches");
    EXPECT_EQ(DecimalMark(), '.');
    EXPECT_EQ(WithDecimalMark("99.06"), "99.06");
}

TEST(Translation, GermanWritesADecimalComma) {
    const LanguageGuard german("de");
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(DecimalMark(), ',');
    EXPECT_EQ(WithDecimalMark("99.06"), "99,06");
    EXPECT_EQ(Translate("a text no catalogue has"), "a text no catalogue has");
}

TEST(Translation, ALanguageTheProgramDoesNotSpeakIsEnglish) {
    const LanguageGuard klingon("tlh");
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(DecimalMark(), '.');
}

}  // namespace
