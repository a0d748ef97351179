/*
 * Checks that, with German in use, the core reads values typed with a decimal comma the way the
 * engine reads them with a point, and that it answers in German. With no guard the core refuses
 * the comma in English. Each test that needs German holds a LanguageGuard for its own scope. The
 * catalogue test checks that English answers come back once that scope ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/translation.h"
#include "tests/support/language_guard.h"
#include "tests/support/row_name.h"
#include "web/core/core_api.h"

// The core in the language the page speaks: values typed with its decimal
// mark, its own words, and a catalogue for each language.
namespace {

// A value typed as a German reader types it, and as the engine reads it.
struct TypedValue : NamedRow {
    // Page index as ConvertCall takes it.
    int page;
    FlatObject choices;
    // The boxes as a German reader fills them. `read` holds the same boxes with a point, sent as a
    // second call to compare against.
    FlatObject typed;
    FlatObject read;
    // Whether the typed call must end with no problem beside any box.
    bool accepted;
};

// In the last row, typed and read are the same text, "1,000.5", and the row expects a problem: a
// comma beside a point is not taken as a decimal mark. The custom-ratio row chooses option 11,
// because page_conversion_test shows the ratio box is ignored under any other choice.
const TypedValue kTypedValues[] = {
    {"DecimalComma", 0, {}, {{"InputValue", "2,5"}}, {{"InputValue", "2.5"}}, true},
    {"PointStillReads", 0, {}, {{"InputValue", "2.5"}}, {{"InputValue", "2.5"}}, true},
    {"CommaInAMixedNumber", 1, {}, {{"InputInches", "3,5"}}, {{"InputInches", "3.5"}}, true},
    {"CommaInACustomRatio",
     2,
     {{"ToScale", 11}},
     {{"Input3", "40"}, {"CustomScale", "87,1"}},
     {{"Input3", "40"}, {"CustomScale", "87.1"}},
     true},
    {"CommaWithAPointStaysAsTyped",
     0,
     {},
     {{"InputValue", "1,000.5"}},
     {{"InputValue", "1,000.5"}},
     false},
};

class GermanTyping : public ::testing::TestWithParam<TypedValue> {};

// Compares two German calls rather than fixed texts, so each row follows whatever the engine
// answers for the point form. Only the number of problems is compared, because the messages quote
// the box's text, and that text differs between the two calls.
TEST_P(GermanTyping, ReadsAsTheEngineReadsThePoint) {
    const TypedValue& row = GetParam();
    const LanguageGuard german("de");
    const PageConversion typed = ConvertCall(row.page, row.choices, row.typed);
    const PageConversion read = ConvertCall(row.page, row.choices, row.read);
    EXPECT_EQ(typed.problems.empty(), row.accepted);
    EXPECT_EQ(typed.result, read.result);
    EXPECT_EQ(typed.problems.size(), read.problems.size());
    EXPECT_EQ(typed.reason, read.reason);
}

INSTANTIATE_TEST_SUITE_P(Browser, GermanTyping, ::testing::ValuesIn(kTypedValues), RowName());

// With no LanguageGuard, the comma is no decimal mark: "2,5" gives no result and exactly one
// message.
TEST(EnglishTypingTest, RefusesTheDecimalComma) {
    const PageConversion conversion = ConvertCall(0, {}, {{"InputValue", "2,5"}});
    EXPECT_EQ(conversion.result, "");
    ASSERT_EQ(conversion.problems.size(), 1U);
    EXPECT_EQ(conversion.problems[0].message,
              "\"2,5\" is not a number, a fraction or a mixed number");
}

// The comma also reaches the tools. The speed answer, the meaning of scale "1:87,1", the rule
// sheet's SVG and its PDF must all match "1:87.1". For the PDF, only the "%PDF-" header is
// checked.
TEST(GermanTypingTest, ReachesTheToolsAndTheirScales) {
    const LanguageGuard german("de");
    const FlatObject typed{{"cboScale", "1:87,1"}, {"txtDistance", "3,5"}, {"txtSeconds", "10,4"}};
    const FlatObject read{{"cboScale", "1:87.1"}, {"txtDistance", "3.5"}, {"txtSeconds", "10.4"}};
    const ToolReply answer = AnswerCall("speed", 0, typed, {});
    EXPECT_FALSE(answer.lines.empty()) << answer.problem;
    EXPECT_EQ(answer.lines, AnswerCall("speed", 0, read, {}).lines);
    EXPECT_EQ(ScaleMeaningCall("1:87,1"), ScaleMeaningCall("1:87.1"));
    const ToolReply sheet = AnswerCall("rule", 0, {{"cboScale", "1:87,1"}}, {});
    ASSERT_TRUE(sheet.figure.has_value()) << sheet.problem;
    EXPECT_EQ(sheet.figure->svg, AnswerCall("rule", 0, {{"cboScale", "1:87.1"}}, {}).figure->svg);
    EXPECT_TRUE(FigurePdfCall("rule", 0, {{"cboScale", "1:87,1"}}, {}).starts_with("%PDF-"));
}

// Asking for the list while German is in use must leave CurrentLanguage unchanged. The order is
// fixed by the checks: English first, then German.
TEST(LanguagesTest, AreEachNamedInTheirOwnLanguageAndLeaveTheOneInUse) {
    const LanguageGuard german("de");
    const std::vector<LanguageFacts> languages = LanguagesCall();
    ASSERT_EQ(languages.size(), 2U);
    EXPECT_EQ(languages[0].code, "en");
    EXPECT_EQ(languages[0].name, "English");
    EXPECT_EQ(languages[1].code, "de");
    EXPECT_EQ(languages[1].name, "Deutsch");
    EXPECT_EQ(CurrentLanguage(), "de");
}

// Page 4 with no box filled gives one message asking for a number, here in its German words.
TEST(GermanWordsTest, AskForANumberInGerman) {
    const LanguageGuard german("de");
    const PageConversion conversion = ConvertCall(4, {}, {});
    ASSERT_EQ(conversion.problems.size(), 1U);
    EXPECT_EQ(conversion.problems[0].message,
              "Geben Sie eine Zahl, einen Bruch oder eine gemischte Zahl ein");
}

// Joins each page's tab caption and Convert caption as "tab / caption", one entry per page in the
// catalogue's order.
std::vector<std::string> Tabs() {
    std::vector<std::string> tabs;
    for (const PageFacts& page : CatalogueCall().pages) {
        tabs.push_back(page.tab + " / " + page.convertCaption);
    }
    return tabs;
}

// The catalogue asked for in German leaves the English one as it was.
TEST(CatalogueTest, IsMadeForEachLanguage) {
    // The English list is taken first and compared after the German scope. The equal count inside
    // the scope shows German has every page. The equal list afterwards shows the German call left
    // the English captions as they were.
    const std::vector<std::string> english = Tabs();
    {
        const LanguageGuard german("de");
        EXPECT_EQ(Tabs().size(), english.size());
    }
    EXPECT_EQ(Tabs(), english);
}

}  // namespace
