/*
 * Records every engine conversion under the "C" locale, then again under a German locale whose
 * decimal separator is a comma, and requires the two records to match entry for entry.
 * RecordConversions reads each sample text three ways, writes and rounds each sample number, and
 * breaks down one length. The fixture's TearDown restores "C", so later tests never run under
 * German settings.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/length_breakdown.h"
#include "engine/mixed_number.h"
#include "engine/number_text.h"
#include "engine/unit_words.h"

namespace {

// Everything the engine turns between text and numbers, recorded so that two
// runs can be compared: numbers by their bits, texts as they are.
std::vector<std::string> RecordConversions() {
    const std::string_view texts[] = {"3.5",     "12abc",   "1 000.25", "-2.5e1",  "1,5",
                                      "1d-3",    " 12.75 ", ".5",       "3 1/2",   "1 1/3",
                                      "2.5 1/2", "-3 1/2",  "1e400",    "0.000015"};
    const double numbers[] = {3.5, 0.5, -2.5, 1.0 / 3, 1e15, 1.5e-5, 123456.789, 2.675, 0.125};
    std::vector<std::string> record;
    const auto addNumber = [&record](double value) {
        // Storing the 64-bit pattern instead of the double means a last-bit difference, or 0
        // against -0, shows up as a mismatch, where a comparison of doubles would let it pass.
        record.push_back(std::to_string(std::bit_cast<std::uint64_t>(value)));
    };
    for (const std::string_view text : texts) {
        addNumber(LeadingNumber(text));
        // A refused text is recorded as -1, so a change between refusing and accepting shows up in
        // the record.
        addNumber(StrictNumber(text).value_or(-1));
        record.push_back(ParseMixedNumber(text));
    }
    for (const double number : numbers) {
        record.push_back(NumberText(number));
        for (int decimals = 0; decimals <= 4; ++decimals) {
            addNumber(RoundToDecimals(number, decimals));
        }
    }
    const LengthBreakdown length = BreakDownLength(1200);
    const LengthBreakdown rounded = RoundToThirtySeconds(length);
    for (const double number : {length.WholeFeet, length.InchFraction, length.WholeCentimeters,
                                length.Millimeters, rounded.WholeInches}) {
        addNumber(number);
    }
    record.emplace_back(ChooseMetricWords(rounded).MillimeterWord);
    return record;
}

// The converter runs under the user's locale, and a German one writes and
// reads "3,5"; the engine must not notice.
class CommaLocaleTest : public ::testing::Test {
  protected:
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocaleTest, ConversionsAreTheSameUnderAGermanLocale) {
    // The reference run sets "C" itself, so it does not depend on what an earlier test left set.
    std::setlocale(LC_ALL, "C");
    const std::vector<std::string> underC = RecordConversions();

    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "The de_DE.UTF-8 locale is missing; scripts/setup.sh generates it (run it as root).";
    // If the installed German locale wrote a point, both runs would behave alike and the
    // comparison would pass without testing anything.
    ASSERT_EQ(std::string_view(std::localeconv()->decimal_point), ",")
        << "de_DE.UTF-8 should use a decimal comma, or this test proves nothing";

    EXPECT_EQ(RecordConversions(), underC);
    // Both runs could be wrong in the same way; these direct checks catch that.
    EXPECT_EQ(LeadingNumber("3.5"), 3.5);
    EXPECT_EQ(NumberText(3.5), "3.5");
}

}  // namespace
