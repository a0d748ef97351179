/*
 * Checks the reader of flat JSON objects against a table of texts it must read or refuse, and
 * checks that JsonString writes text this reader gives back unchanged. Each row of kReadObjects
 * runs as one parameterized test, named by its row, comparing ReadFlatObject's optional result
 * with the expected one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/row_name.h"
#include "web/core/json_text.h"

namespace {

// A row: the JSON text, and what ReadFlatObject must give for it, with nullopt where it must
// refuse the whole text.
struct ReadObject : NamedRow {
    std::string_view json;
    std::optional<FlatObject> read;
};

const ReadObject kReadObjects[] = {
    {"Empty", "{}", FlatObject{}},
    {"BlanksEverywhere", " \n{ \"a\" :\t1 ,\r\n\"b\": \"x\" } ",
     FlatObject{{"a", 1LL}, {"b", "x"}}},
    {"NegativeIndex", R"({"Mass":-3})", FlatObject{{"Mass", -3LL}}},
    {"Escapes", R"({"t":"\"\\\/\b\f\n\r\t"})", FlatObject{{"t", "\"\\/\b\f\n\r\t"}}},
    {"NulEscaped", R"({"t":"3\u0000"})", FlatObject{{"t", std::string("3\0", 2)}}},
    {"EscapedHalf", R"({"t":"5\u00BD"})", FlatObject{{"t", "5\xC2\xBD"}}},
    {"EscapedBeyondFirstPlane", R"({"t":"\ud83d\ude82"})", FlatObject{{"t", "\xF0\x9F\x9A\x82"}}},
    {"RawUtf8", "{\"t\":\"5\xC2\xBD \xE2\x85\x9B\"}", FlatObject{{"t", "5\xC2\xBD \xE2\x85\x9B"}}},
    {"NotAnObject", "[1]", std::nullopt},
    {"Nested", R"({"a":{"b":1}})", std::nullopt},
    {"ArrayMember", R"({"a":[1]})", std::nullopt},
    {"Fraction", R"({"a":1.5})", std::nullopt},
    {"Exponent", R"({"a":1e2})", std::nullopt},
    {"LeadingZero", R"({"a":01})", std::nullopt},
    {"HugeNumber", R"({"a":99999999999999999999})", std::nullopt},
    {"TrueIsNoChoice", R"({"a":true})", std::nullopt},
    {"NameTwice", R"({"a":1,"a":2})", std::nullopt},
    {"TrailingComma", R"({"a":1,})", std::nullopt},
    {"TextAfter", R"({"a":1} x)", std::nullopt},
    {"Unterminated", R"({"a":"x)", std::nullopt},
    {"RawControlCharacter", "{\"a\":\"x\ny\"}", std::nullopt},
    {"UnknownEscape", R"({"a":"\x41"})", std::nullopt},
    {"ShortUnicodeEscape", R"({"a":"\u12"})", std::nullopt},
    {"LoneHighSurrogate", R"({"a":"\ud83d"})", std::nullopt},
    {"LoneLowSurrogate", R"({"a":"\ude82"})", std::nullopt},
    {"InvalidUtf8", "{\"a\":\"\xFF\"}", std::nullopt},
    {"OverlongUtf8", "{\"a\":\"\xC0\xAF\"}", std::nullopt},
    {"EncodedSurrogate", "{\"a\":\"\xED\xA0\x80\"}", std::nullopt},
    {"CutUtf8", "{\"a\":\"\xE2\x85\"}", std::nullopt},
    {"NothingAtAll", "", std::nullopt},
};

class ReadObjects : public ::testing::TestWithParam<ReadObject> {};

TEST_P(ReadObjects, AreReadOrRefused) {
    EXPECT_EQ(ReadFlatObject(GetParam().json), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Json, ReadObjects, ::testing::ValuesIn(kReadObjects), RowName());

TEST(JsonStringTest, EscapesWhatJsonNeedsAndKeepsUtf8) {
    EXPECT_EQ(JsonString(std::string("a\"b\\c\n\x01\0", 8) + "5\xC2\xBD"),
              "\"a\\\"b\\\\c\\u000a\\u0001\\u0000"
              "5\xC2\xBD\"");
}

// A round trip through two inner blanks, a tab, a quote, a backslash, a 0x1F byte and multi-byte
// UTF-8: JsonString's output, wrapped as member "t", must read back as the same bytes.
TEST(JsonStringTest, ReadsBackAsWritten) {
    const std::string text = "6 feet  inch\t\"x\"\\ \x1F \xE2\x85\x9B";
    const auto read = ReadFlatObject("{\"t\":" + JsonString(text) + "}");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::get<std::string>(read->at("t")), text);
}

}  // namespace
