#include <gtest/gtest.h>

#include <QImage>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/number_text.h"
#include "tests/support/program_run.h"
#include "tests/support/row_name.h"
#include "tests/support/sheet_measuring.h"
#include "tools/figures/pdf_file.h"
#include "tools/rule/rule_sheet.h"

// The PDF writer that needs no library, as a user gets its files: rasterized
// by pdftoppm and measured, read by pdfinfo and pdftotext, and plain ASCII with
// a cross-reference table that points at its objects.
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kTolerance = 0.1;  // mm
// The calibration bars and the first rule lie within the sheet's upper 150 mm.
constexpr double kRasterHeight = 150;

// The sheet's PDF, written into the folder.
std::filesystem::path Written(const RuleSheet& sheet, const TemporaryFolder& folder) {
    const std::optional<std::string> pdf = SheetPdf(sheet);
    EXPECT_TRUE(pdf.has_value());
    return folder.Write("sheet.pdf", pdf.value_or(std::string()));
}

// Where the first byte that is neither printable ASCII nor a line feed lies,
// if any does.
std::optional<std::size_t> FirstNonAscii(std::string_view file) {
    for (std::size_t i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c != '\n' && (c < ' ' || c > '~')) {
            return i;
        }
    }
    return std::nullopt;
}

double Number(std::string_view text) {
    const std::optional<double> value = StrictNumber(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

std::size_t Count(std::string_view digits) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
    EXPECT_TRUE(error == std::errc() && end == digits.end()) << digits;
    return count;
}

// The part of `text` after the first `before` and up to the next `after`;
// empty when either is missing.
std::string_view Between(std::string_view text, std::string_view before, std::string_view after) {
    const std::size_t start = text.find(before);
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start + before.size());
    const std::size_t end = text.find(after);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end);
}

// The value of a "Name:   value" line of pdfinfo's report.
std::string InfoField(std::string_view report, std::string_view name) {
    while (!report.empty()) {
        const std::size_t end = std::min(report.find('\n'), report.size());
        std::string_view line = report.substr(0, end);
        if (line.starts_with(name) && line.substr(name.size()).starts_with(':')) {
            line.remove_prefix(name.size() + 1);
            return std::string(line.substr(std::min(line.find_first_not_of(' '), line.size())));
        }
        report.remove_prefix(std::min(end + 1, report.size()));
    }
    return {};
}

// A word as pdftotext finds it on the page, its box in points from the top left.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of pdftotext's report of boxes, each
// <word xMin="1" yMin="2" xMax="3" yMax="4">text</word>.
std::vector<Word> Words(std::string_view report) {
    constexpr std::string_view kEnd = "</word>";
    std::vector<Word> words;
    for (std::size_t start = report.find("<word "); start != std::string_view::npos;
         start = report.find("<word ", start + 1)) {
        const std::string_view word = report.substr(start, report.find(kEnd, start) - start);
        const auto coordinate = [word](std::string_view name) {
            return Number(Between(word, std::string(name) + "=\"", "\""));
        };
        words.push_back({coordinate("xMin"), coordinate("yMin"), coordinate("xMax"),
                         coordinate("yMax"), std::string(word.substr(word.find('>') + 1))});
    }
    return words;
}

// ---- Rule sheets as a user picks them.

struct SheetCase : NamedRow {
    double ratio;
    std::string_view scaleName;
    RuleUnits units;
    Paper paper;
    bool landscape;
};

const SheetCase kSheets[] = {
    {{"HOFeetA4"}, 87.1, "HO", RuleUnits::Feet, Paper::A4, false},
    {{"HOMetresA4"}, 87.1, "HO", RuleUnits::Metres, Paper::A4, false},
    {{"OFeetA4"}, 48, "O", RuleUnits::Feet, Paper::A4, false},
    {{"OMetresA4"}, 48, "O", RuleUnits::Metres, Paper::A4, false},
    {{"ThousandFeetA4"}, 1000, "", RuleUnits::Feet, Paper::A4, false},
    {{"ThousandMetresA4"}, 1000, "", RuleUnits::Metres, Paper::A4, false},
    {{"HOFeetLetterLandscape"}, 87.1, "HO", RuleUnits::Feet, Paper::Letter, true},
    {{"ThousandMetresLetterLandscape"}, 1000, "", RuleUnits::Metres, Paper::Letter, true},
};

class SheetPdfTest : public ::testing::TestWithParam<SheetCase> {
  protected:
    RuleSheet sheet = LayOutRuleSheet({GetParam().ratio, GetParam().scaleName, GetParam().units,
                                       GetParam().paper, GetParam().landscape});
    TemporaryFolder folder;
};

TEST_P(SheetPdfTest, BarsAndNumberedTicksMeasureTrue) {
    const SheetCase& row = GetParam();
    const QImage image = RasterizedPdf(Written(sheet, folder), sheet.width, kRasterHeight);
    ASSERT_FALSE(image.isNull());
    const double mmPerMajor = sheet.rules.front().unitsPerMajor *
                              (row.units == RuleUnits::Feet ? 304.8 : 1000) / row.ratio;
    ExpectBarsAndNumberedTicksMeasureTrue(image, sheet, mmPerMajor);
}

TEST_P(SheetPdfTest, ReadersFindThePageSizeTitleAndTexts) {
    const std::filesystem::path pdf = Written(sheet, folder);
    const ProgramRun info = RunProgram("/usr/bin/pdfinfo", {pdf.string()});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.err, "");
    EXPECT_EQ(InfoField(info.out, "Title"), sheet.title);
    EXPECT_EQ(InfoField(info.out, "Pages"), "1");
    // "595.276 x 841.89 pts (A4)"
    const std::string pageSize = " " + InfoField(info.out, "Page size");
    EXPECT_NEAR(Number(Between(pageSize, " ", " x ")), sheet.width * kPointsPerMm, 0.01);
    EXPECT_NEAR(Number(Between(pageSize, " x ", " pts")), sheet.height * kPointsPerMm, 0.01);

    const ProgramRun text = RunProgram("/usr/bin/pdftotext", {pdf.string(), "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find(sheet.title), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(kPrintAdvice), std::string::npos) << text.out;
}

TEST_P(SheetPdfTest, FileIsAsciiAndItsCrossReferencesPointAtItsObjects) {
    const std::string pdf = SheetPdf(sheet).value_or(std::string());
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(FirstNonAscii(pdf), std::nullopt);

    const std::size_t startxref = pdf.rfind("\nstartxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t tableStart = startxref + 11;
    const std::size_t table =
        Count(pdf.substr(tableStart, pdf.find('\n', tableStart) - tableStart));
    ASSERT_TRUE(pdf.substr(table).starts_with("xref\n0 "));
    const std::size_t countStart = table + 7;
    const std::size_t countEnd = pdf.find('\n', countStart);
    const std::size_t entries = Count(pdf.substr(countStart, countEnd - countStart));
    ASSERT_GT(entries, 1U);
    // Each entry takes exactly 20 bytes; the first is the free list's head.
    EXPECT_EQ(pdf.substr(countEnd + 1, 20), "0000000000 65535 f \n");
    for (std::size_t object = 1; object < entries; ++object) {
        const std::string entry = pdf.substr(countEnd + 1 + 20 * object, 20);
        ASSERT_EQ(entry.substr(10), " 00000 n \n") << entry;
        const std::size_t offset = Count(entry.substr(0, 10));
        EXPECT_TRUE(pdf.substr(offset).starts_with(std::to_string(object) + " 0 obj\n"))
            << "object " << object << " at " << offset;
    }
    EXPECT_TRUE(pdf.substr(countEnd + 1 + 20 * entries)
                    .starts_with("trailer\n<< /Size " + std::to_string(entries) + " "));
    EXPECT_TRUE(pdf.ends_with("\n%%EOF\n"));

    // The content stream is exactly as long as it says.
    constexpr std::string_view kStreamStart = " >>\nstream\n";
    const std::size_t length = Count(Between(pdf, "<< /Length ", kStreamStart));
    const std::size_t content = pdf.find(kStreamStart) + kStreamStart.size();
    EXPECT_TRUE(pdf.substr(content + length).starts_with("\nendstream\n"));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetPdfTest, ::testing::ValuesIn(kSheets), RowName());

// ---- A text on a small sheet, found where its anchor puts it.

constexpr double kSmallWidth = 200;
constexpr double kSmallHeight = 100;

RuleSheet SmallSheet(const std::string& title, SheetText text) {
    return {kSmallWidth, kSmallHeight, title, {}, {}, {std::move(text)}, {}, {}};
}

struct PlacedCase : NamedRow {
    SheetText text;  // one word
};

const PlacedCase kPlaced[] = {
    {{"StartFlat"}, {40, 20, 5, TextAnchor::Start, false, "Start"}},
    {{"MiddleFlat"}, {100, 40, 5, TextAnchor::Middle, false, "Middle"}},
    // A Latin-1 letter is as wide as the font has it.
    {{"EndFlatLatin1"}, {160, 60, 5, TextAnchor::End, false, "Caf\u00e9"}},
    {{"StartUpward"}, {30, 95, 4, TextAnchor::Start, true, "Upward"}},
    {{"MiddleUpward"}, {60, 50, 4, TextAnchor::Middle, true, "Centre"}},
    {{"EndUpward"}, {90, 40, 4, TextAnchor::End, true, "Top"}},
};

class PlacedTextTest : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedTextTest, StandsAtItsAnchorOnItsBaseline) {
    const SheetText& text = GetParam().text;
    const TemporaryFolder folder;
    const std::filesystem::path pdf = Written(SmallSheet("Placed", text), folder);
    const ProgramRun found = RunProgram("/usr/bin/pdftotext", {"-bbox", pdf.string(), "-"});
    ASSERT_EQ(found.status, 0) << found.err;
    const std::vector<Word> words = Words(found.out);
    ASSERT_EQ(words.size(), 1U) << found.out;
    const Word& word = words.front();
    EXPECT_EQ(word.text, text.text);

    // Where the text begins and ends along its line, and its extent across it,
    // in mm from the sheet's top left corner; an upward text begins at the bottom.
    const double first = (text.upward ? word.yMax : word.xMin) / kPointsPerMm;
    const double last = (text.upward ? word.yMin : word.xMax) / kPointsPerMm;
    const double acrossLow = (text.upward ? word.xMin : word.yMin) / kPointsPerMm;
    const double acrossHigh = (text.upward ? word.xMax : word.yMax) / kPointsPerMm;
    const double anchor = text.anchor == TextAnchor::Start    ? first
                          : text.anchor == TextAnchor::Middle ? (first + last) / 2
                                                              : last;
    EXPECT_NEAR(anchor, text.upward ? text.y : text.x, kTolerance);
    const double baseline = text.upward ? text.x : text.y;
    EXPECT_LT(acrossLow, baseline);
    EXPECT_GT(acrossHigh, baseline);
    // The glyphs stand on the baseline: most of the box lies above it (to the
    // left of it for an upward text).
    EXPECT_GT(baseline - acrossLow, acrossHigh - baseline);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlacedTextTest, ::testing::ValuesIn(kPlaced), RowName());

// ---- Titles and texts with characters a PDF string must escape or a
// standard font lacks.

struct OddTextCase : NamedRow {
    std::string text;    // the title, also drawn on the sheet
    std::string onPage;  // as the page shows it
    std::string title;   // as the document information keeps it
};

const OddTextCase kOddTexts[] = {
    {{"ParenthesesAndBackslash"},
     "Rule (1:32) \\ narrow)",
     "Rule (1:32) \\ narrow)",
     "Rule (1:32) \\ narrow)"},
    {{"UnbalancedParentheses"}, ")(", ")(", ")("},
    {{"Latin1"}, "Caf\u00e9 \u00dc \u00bd", "Caf\u00e9 \u00dc \u00bd", "Caf\u00e9 \u00dc \u00bd"},
    {{"OutsideLatin1"}, "HO \u2192 OO at \u20ac5", "HO ? OO at ?5", "HO \u2192 OO at \u20ac5"},
    {{"BeyondTheBasicPlane"}, "rule \U0001F682", "rule ?", "rule \U0001F682"},
    {{"BrokenUtf8"},
     "a\xFF"
     "b \xC3",
     "a?b ?",
     "a\uFFFDb \uFFFD"},
    {{"ControlCharacter"}, "a\x01z", "a?z", "a\x01z"},
};

class OddTextTest : public ::testing::TestWithParam<OddTextCase> {};

TEST_P(OddTextTest, FileStaysAsciiAndReadsBack) {
    const OddTextCase& row = GetParam();
    const RuleSheet sheet = SmallSheet(row.text, {10, 20, 5, TextAnchor::Start, false, row.text});
    const std::string pdf = SheetPdf(sheet).value_or(std::string());
    EXPECT_EQ(FirstNonAscii(pdf), std::nullopt);

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("sheet.pdf", pdf);
    const ProgramRun info = RunProgram("/usr/bin/pdfinfo", {file.string()});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.err, "");
    EXPECT_EQ(InfoField(info.out, "Title"), row.title);
    const ProgramRun text = RunProgram("/usr/bin/pdftotext", {file.string(), "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_NE(text.out.find(row.onPage), std::string::npos) << text.out;
}

INSTANTIATE_TEST_SUITE_P(Texts, OddTextTest, ::testing::ValuesIn(kOddTexts), RowName());

}  // namespace
