// The German table of the pages in the window, typed as a German reader
// types: each decimal point of a value a comma, which the window reads as
// the point it means; a box the page leaves alone keeps the comma typed.
#include <gtest/gtest.h>

#include "language/translation.h"
#include "platform/desktop_language.h"
#include "tests/cases/german_page_cases.h"
#include "tests/pages/page_conversion.h"

namespace {

// The window is built in German from the first test on.
class SpeakingGerman : public ::testing::Environment {
  public:
    void SetUp() override {
        UseLanguage("de");
        platform::InstallQtTranslations();
    }
};
[[maybe_unused]] const auto* const kSpeakingGerman =
    ::testing::AddGlobalTestEnvironment(new SpeakingGerman);

PageCase TypedWithDecimalCommas(PageCase row) {
    for (auto& [control, text] : row.typed) {
        text = WithDecimalMark(text);
    }
    for (auto& [control, text] : row.shown) {
        text = WithDecimalMark(text);
    }
    return row;
}

class GermanPageConversion : public PageRowTest<PageCase> {};

TEST_P(GermanPageConversion, ShowsTheGermanTextsOfTheCase) {
    const PageCase row = TypedWithDecimalCommas(GetParam());
    EnterCase(row);
    ClickButton(ConverterPages()[static_cast<std::size_t>(row.page)]->convert.button);
    ExpectShown(row);
}

INSTANTIATE_TEST_SUITE_P(German, GermanPageConversion,
                         ::testing::ValuesIn(german_page_cases::Conversions()), RowName());

}  // namespace
