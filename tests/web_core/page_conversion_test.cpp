/*
 * Checks ConvertCall in four ways. Every shared table case must give the window's result, or a
 * message beside one of its own boxes. Listed bad values must give one message, in set words,
 * beside a set box. Listed accepted values must give a set result, or a reason for an empty one.
 * Calls naming a page or a choice that does not exist must give only a reason. Across these tests,
 * a conversion never holds box problems together with a result or a reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/web/cases_json/browser_cases.h"
#include "web/core/core_api.h"

namespace {

PageConversion Convert(int page, const FlatObject& choices, const FlatObject& texts) {
    return ConvertCall(page, choices, texts);
}

// Every case of the shared tables: a value the strict reader accepts gives
// the window's result; one it refuses gives no result, with a message
// beside a box; an empty result has a reason.
class TableCasesInTheBrowser : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(TableCasesInTheBrowser, GiveTheWindowsResultOrSayWhyNot) {
    const BrowserCase& row = GetParam();
    const PageConversion conversion = Convert(row.page, row.choices, row.texts);
    // A refused value is checked only for its shape: no result, no reason, and every message
    // beside a box the case typed into. A message beside any other control would point at a box
    // the case never set.
    if (!conversion.problems.empty()) {
        EXPECT_EQ(conversion.result, "");
        EXPECT_EQ(conversion.reason, "");
        for (const BoxProblem& problem : conversion.problems) {
            EXPECT_TRUE(row.texts.contains(problem.control)) << problem.control;
        }
        return;
    }
    // An accepted case must match the window's result text exactly. A reason comes exactly when
    // the result is empty, as in the pair "" and "the result rounds to nothing".
    EXPECT_EQ(conversion.result, row.windowResult);
    EXPECT_EQ(conversion.reason.empty(), !conversion.result.empty()) << conversion.reason;
}

// TableCases() runs while the suite is registered, when the test program starts, so the whole
// table is built before any test runs.
INSTANTIATE_TEST_SUITE_P(WindowCases, TableCasesInTheBrowser, ::testing::ValuesIn(TableCases()),
                         RowName());

// What the page says beside a box, in the command line's words.
struct Message : NamedRow {
    int page;
    FlatObject choices;
    FlatObject texts;
    std::string control;
    std::string message;
};

// Message ends and whole messages shared by the rows below. Rows that quote a value put the quoted
// text in front of kNotANumber.
const std::string kNotANumber = " is not a number, a fraction or a mixed number";
const std::string kRatioRange = "a custom ratio 1:R needs R from 1 to 1000";
const std::string kAsk = "type a number, a fraction or a mixed number";

// Messages quote the text with its surrounding blanks removed: "  abc " shows as "abc". Bytes
// above 0x7F show as \xHH escapes. A custom ratio below 1, above 1000 or left empty gets the range
// message rather than a number message. NothingTypedAtAll and BothWeightsEmpty still give a single
// message, beside the one box each row names.
const Message kMessages[] = {
    {"TrailingLetters", 0, {}, {{"InputValue", "12abc"}}, "InputValue", "\"12abc\"" + kNotANumber},
    {"DigitGroups", 4, {}, {{"InputTemp", "1 000"}}, "InputTemp", "\"1 000\"" + kNotANumber},
    {"BlanksAroundLeftOut", 4, {}, {{"InputTemp", "  abc "}}, "InputTemp", "\"abc\"" + kNotANumber},
    {"ZeroDenominator",
     1,
     {},
     {{"InputInches", "3 1/0"}},
     "InputInches",
     "\"3 1/0\" has a denominator of 0"},
    {"BeyondTheRange",
     5,
     {},
     {{"SmallMass", "1e400"}},
     "SmallMass",
     "\"1e400\" lies beyond the range of numbers"},
    {"NonAsciiShownAsBytes",
     0,
     {},
     {{"InputValue", "5\xC2\xBD"}},
     "InputValue",
     "\"5\\xC2\\xBD\"" + kNotANumber},
    {"UnlistedFraction",
     1,
     {},
     {{"InputFeet", "1"}, {"InputFraction", "1/64"}},
     "InputFraction",
     "\"1/64\" is not one of the listed fractions: (none), 1/32, 1/16, 3/32 ... 15/16, 31/32"},
    {"RatioBelowOne",
     2,
     {{"ToScale", 11}},
     {{"Input3", "1"}, {"CustomScale", "0.5"}},
     "CustomScale",
     kRatioRange},
    {"RatioAboveAThousand",
     6,
     {{"ConvertToScale", 11}},
     {{"Input6", "1"}, {"CustomScaleTo", "1001"}},
     "CustomScaleTo",
     kRatioRange},
    {"RatioNotANumber",
     3,
     {{"FromScale", 11}},
     {{"Input5", "1"}, {"CustomScale2", "HO"}},
     "CustomScale2",
     "\"HO\"" + kNotANumber},
    {"EmptyRatio", 3, {{"FromScale", 11}}, {{"Input5", "1"}}, "CustomScale2", kRatioRange},
    {"EmptyBox", 0, {}, {{"InputValue", " "}}, "InputValue", kAsk},
    {"NothingTypedAtAll", 4, {}, {}, "InputTemp", kAsk},
    {"BothWeightsEmpty", 5, {}, {{"LargeMass", ""}, {"SmallMass", ""}}, "LargeMass", kAsk},
    {"NoFractionIsNoValue", 1, {}, {{"InputFraction", "(none)"}}, "InputFeet", kAsk},
};

class Messages : public ::testing::TestWithParam<Message> {};

TEST_P(Messages, StandBesideTheBoxAndNoResultIsShown) {
    const Message& row = GetParam();
    const PageConversion conversion = Convert(row.page, row.choices, row.texts);
    // Exactly one problem is expected per row, so a value that also upset a second box fails here.
    ASSERT_EQ(conversion.problems.size(), 1U);
    EXPECT_EQ(conversion.problems[0].control, row.control);
    EXPECT_EQ(conversion.problems[0].message, row.message);
    EXPECT_EQ(conversion.result, "");
}

INSTANTIATE_TEST_SUITE_P(Browser, Messages, ::testing::ValuesIn(kMessages), RowName());

// Values the command line accepts where the window's reading is the same.
struct Accepted : NamedRow {
    int page;
    FlatObject choices;
    FlatObject texts;
    std::string result;
    std::string reason;
};

// One part of a split value can be typed alone, the rest counting as empty. For example, 6 inches
// × 2.54 gives "15.24 centimeters". The custom ratio box is ignored unless option 11 is chosen,
// and " 87.1 " is read with its blanks dropped, giving the same result as option 2. A result too
// small or too large gives a reason, not a box message. Compare "1e400", which is out of range as
// typed and so gets a message beside its box.
const Accepted kAccepted[] = {
    {"OnlyInchesTyped", 1, {}, {{"InputInches", "6"}}, "15.24 centimeters", ""},
    {"FractionAlone", 1, {}, {{"InputFraction", "1/2"}}, "1.27 centimeter", ""},
    {"OuncesAlone", 5, {}, {{"SmallMass", "16"}}, "453.6 grams", ""},
    {"RatioIgnoredUnlessCustom",
     2,
     {{"ToScale", 2}},
     {{"Input3", "40"}, {"CustomScale", "junk"}},
     "5 and 1/2 inches",
     ""},
    {"CustomRatioAsTheListedOne",
     2,
     {{"ToScale", 11}},
     {{"Input3", "40"}, {"CustomScale", " 87.1 "}},
     "5 and 1/2 inches",
     ""},
    {"RoundsToNothing", 2, {}, {{"Input3", "1e-300"}}, "", "the result rounds to nothing"},
    {"BeyondTheRange",
     0,
     {{"ConvertFrom", 0}},
     {{"InputValue", "1e308"}},
     "",
     "the result lies beyond the range of numbers"},
};

class AcceptedValues : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedValues, GiveTheResultOrTheReason) {
    const Accepted& row = GetParam();
    const PageConversion conversion = Convert(row.page, row.choices, row.texts);
    // An accepted value never has a box message. An empty result must carry exactly the row's
    // reason.
    EXPECT_TRUE(conversion.problems.empty());
    EXPECT_EQ(conversion.result, row.result);
    EXPECT_EQ(conversion.reason, row.reason);
}

INSTANTIATE_TEST_SUITE_P(Browser, AcceptedValues, ::testing::ValuesIn(kAccepted), RowName());

// Calls the page cannot make give no result and say why.
struct Refusal : NamedRow {
    int page;
    FlatObject choices;
};

// Pages 7 and -1 name no page. "Mass" is not a choice on page 0, page 0's ConvertFrom has no
// option 3, and an option index given as text is refused.
const Refusal kRefusals[] = {
    {"NoSuchPage", 7, {}},
    {"NegativePage", -1, {}},
    {"ArrayOfAnotherPage", 0, {{"Mass", 1}}},
    {"NoSuchIndex", 0, {{"ConvertFrom", 3}}},
    {"IndexAsText", 0, {{"ConvertFrom", "1"}}},
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

// Each refusal fills InputValue with "1", so the refusal comes from the page or the choices, not
// from an empty box. Its reason then stands alone, with no box message.
TEST_P(Refusals, GiveAReasonAndNoResult) {
    const PageConversion answer =
        ConvertCall(GetParam().page, GetParam().choices, {{"InputValue", "1"}});
    EXPECT_EQ(answer.result, "");
    EXPECT_TRUE(answer.problems.empty());
    EXPECT_NE(answer.reason, "");
}

INSTANTIATE_TEST_SUITE_P(Browser, Refusals, ::testing::ValuesIn(kRefusals), RowName());

}  // namespace
