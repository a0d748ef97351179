/*
 * Loads a compiled gettext catalogue from a fixture file and checks lookups by message, by context
 * and message, and by plural count, and that malformed data finds nothing.
 */
#include "language/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The rule of plural_fixture.po's header.
unsigned long ThreeForms(unsigned long n) {
    if (n == 1) {
        return 0;
    }
    // Form 0 for exactly 1, form 1 when the last digit is 2 to 4 outside the teens, else form 2:
    // 22 ends in 2 with 22 % 100 = 22, so form 1; 12 ends in 2 but 12 % 100 = 12, so form 2.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}

std::vector<unsigned char> FixtureBytes() {
    std::ifstream file(DRUBIN_PLURAL_FIXTURE_MO, std::ios::binary);
    // Reads the whole fixture named by DRUBIN_PLURAL_FIXTURE_MO as raw bytes; a file that cannot
    // be opened yields no bytes.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Catalogue, FindsTranslationsWithAndWithoutContext) {
    const std::vector<unsigned char> bytes = FixtureBytes();
    const Catalogue catalogue(bytes, &ThreeForms);
    EXPECT_EQ(catalogue.Find("date"), "data");
    // The literal is split because \x04 would otherwise swallow the hex digits "da"; 0x04 is
    // gettext's separator between context and message.
    EXPECT_EQ(catalogue.Find("fruit\x04"
                             "date"),
              "daktyl");
    EXPECT_EQ(catalogue.Find("untranslated"), std::nullopt);
    // Only whole keys match, so a prefix of one finds nothing.
    EXPECT_EQ(catalogue.Find("dat"), std::nullopt);
    EXPECT_EQ(catalogue.Find(""), std::nullopt) << "the header is no translation";
}

TEST(Catalogue, PicksThePluralFormByTheLanguagesRule) {
    const std::vector<unsigned char> bytes = FixtureBytes();
    const Catalogue catalogue(bytes, &ThreeForms);
    const auto apples = catalogue.Find("apple");
    ASSERT_TRUE(apples);
    const std::array<std::pair<unsigned long, std::string_view>, 6> cases{{
        {1, "jabłko"},
        {2, "jabłka"},
        {4, "jabłka"},
        {5, "jabłek"},
        {12, "jabłek"},
        {22, "jabłka"},
    }};
    for (const auto& [count, form] : cases) {
        EXPECT_EQ(catalogue.PluralForm(*apples, count), form) << count;
    }
}

TEST(Catalogue, DataThatIsNoCatalogueTranslatesNothing) {
    std::vector<unsigned char> bytes = FixtureBytes();
    const std::vector<std::vector<unsigned char>> broken{
        {},
        {0xde, 0x12, 0x04},
        std::vector<unsigned char>(bytes.begin(), bytes.begin() + 40),
    };
    for (const auto& data : broken) {
        const Catalogue catalogue(data, &ThreeForms);
        EXPECT_EQ(catalogue.Find("date"), std::nullopt) << data.size() << " bytes";
    }
    // Every bit of the first byte is flipped, so only the magic number is wrong and the rest of
    // the data stays valid.
    bytes[0] ^= 0xff;
    EXPECT_EQ(Catalogue(bytes, &ThreeForms).Find("date"), std::nullopt) << "wrong magic number";
}

}  // namespace
