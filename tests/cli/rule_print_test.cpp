#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "tests/cli/converter_run.h"
#include "tests/support/row_name.h"
#include "tests/support/sheet_measuring.h"
#include "tools/rule/rule_sheet.h"

// The rule sheet as a user prints it: drubin-convert writes the PDF or the
// SVG, pdftoppm or rsvg-convert rasterizes its upper part at 600 dpi, and the
// bars and the numbered ticks of the first rule are measured on the pixels.
namespace {

// The calibration bars and the first rule lie within the sheet's upper 150 mm.
constexpr double kRasterHeight = 150;

enum class Format { Pdf, Svg };

struct PrintCase : NamedRow {
    std::string scale;
    double ratio;
    RuleUnits units;
    Format format;
};

const PrintCase kCases[] = {
    {"HOFeetPdf", "HO", 87.1, RuleUnits::Feet, Format::Pdf},
    {"HOMetresPdf", "HO", 87.1, RuleUnits::Metres, Format::Pdf},
    {"OFeetPdf", "O", 48, RuleUnits::Feet, Format::Pdf},
    {"OMetresPdf", "O", 48, RuleUnits::Metres, Format::Pdf},
    {"ThousandFeetPdf", "1:1000", 1000, RuleUnits::Feet, Format::Pdf},
    {"ThousandMetresPdf", "1:1000", 1000, RuleUnits::Metres, Format::Pdf},
    {"HOFeetSvg", "HO", 87.1, RuleUnits::Feet, Format::Svg},
    {"OMetresSvg", "O", 48, RuleUnits::Metres, Format::Svg},
    {"ThousandFeetSvg", "1:1000", 1000, RuleUnits::Feet, Format::Svg},
    {"ThousandMetresSvg", "1:1000", 1000, RuleUnits::Metres, Format::Svg},
};

// The sheet's upper part as the printer would put it on paper, or a null image.
QImage Rasterized(const PrintCase& row, const TemporaryFolder& folder) {
    const bool pdf = row.format == Format::Pdf;
    const std::filesystem::path sheet = folder.path() / (pdf ? "rule.pdf" : "rule.svg");
    const ProgramRun written = RunConverter({"rule", "--scale", row.scale, "--units",
                                             row.units == RuleUnits::Feet ? "feet" : "metres",
                                             "--output", sheet.string()});
    EXPECT_EQ(written.status, 0) << written.err;
    return pdf ? RasterizedPdf(sheet, 210, kRasterHeight)
               : RasterizedSvg(sheet, 210, kRasterHeight);
}

class RulePrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(RulePrintTest, BarsAndNumberedTicksMeasureRight) {
    const PrintCase& row = GetParam();
    const TemporaryFolder folder;
    const QImage image = Rasterized(row, folder);
    ASSERT_FALSE(image.isNull());
    const RuleSheet sheet = LayOutRuleSheet({row.ratio, "", row.units, Paper::A4, false});

    const double mmPerMajor = sheet.rules.front().unitsPerMajor *
                              (row.units == RuleUnits::Feet ? 304.8 : 1000) / row.ratio;
    ExpectBarsAndNumberedTicksMeasureTrue(image, sheet, mmPerMajor);
}

INSTANTIATE_TEST_SUITE_P(Sheets, RulePrintTest, ::testing::ValuesIn(kCases), RowName());

}  // namespace
