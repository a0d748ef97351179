/*
 * Turns a PDF or SVG sheet into an 8-bit grey image using pdftoppm or rsvg-convert at
 * kMeasuringDotsPerInch, so that tests can measure it in millimetres. DarkRuns scans one row or
 * column and returns where pixels are darker than kDark, converted back to millimetres.
 * ExpectBarsAndNumberedTicksMeasureTrue uses it to check each calibration bar's length and the
 * spacing of the first rule's numbered ticks, within 0.1 mm.
 */
#include "tests/support/sheet_measuring.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/number_text.h"
#include "tests/support/program_run.h"

namespace {

// For example, 254 dots per inch would give 10 pixels per mm.
constexpr double kPixelsPerMm = kMeasuringDotsPerInch / 25.4;
constexpr double kTolerance = 0.1;  // mm
constexpr int kDark = 128;

// Positions are floored to the pixel that contains them.
int Pixel(double mm) {
    return static_cast<int>(std::floor(mm * kPixelsPerMm));
}

bool IsDark(const QImage& image, int x, int y) {
    // Anything outside the image counts as light. Indexing the scan line by x assumes one byte per
    // pixel, which the Grayscale8 conversion provides.
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           image.constScanLine(y)[x] < kDark;
}

// The dark runs of pixels along a row or a column, from `from` to `to` mm,
// each as its first and one past its last position in mm.
std::vector<std::pair<double, double>> DarkRuns(const QImage& image, bool alongRow, double at,
                                                double from, double to) {
    std::vector<std::pair<double, double>> runs;
    int start = -1;
    // The scan runs one pixel past Pixel(to), so a run that ends at `to` is closed; a run still
    // dark at the last position is not reported.
    for (int i = Pixel(from); i <= Pixel(to) + 1; ++i) {
        const bool dark = alongRow ? IsDark(image, i, Pixel(at)) : IsDark(image, Pixel(at), i);
        if (dark && start < 0) {
            start = i;
        } else if (!dark && start >= 0) {
            // A run's length in mm is its pixel count divided by kPixelsPerMm.
            runs.emplace_back(start / kPixelsPerMm, i / kPixelsPerMm);
            start = -1;
        }
    }
    return runs;
}

int PixelCount(double mm) {
    // Sizes are rounded, while positions in Pixel are floored.
    return static_cast<int>(std::lround(mm * kPixelsPerMm));
}

}  // namespace

QImage RasterizedPdf(const std::filesystem::path& pdf, double width, double height) {
    const TemporaryFolder folder;
    const std::filesystem::path stem = folder.path() / "sheet";
    // A plain grey map, quicker to write than a compressed PNG.
    const ProgramRun rasterized = RunProgram(
        "/usr/bin/pdftoppm",
        {"-r", std::to_string(static_cast<int>(kMeasuringDotsPerInch)), "-x", "0", "-y", "0", "-W",
         std::to_string(PixelCount(width)), "-H", std::to_string(PixelCount(height)), "-gray",
         "-singlefile", pdf.string(), stem.string()});
    // EXPECT rather than ASSERT lets the function go on, and a failed run then loads a null image
    // from the missing file. With -singlefile, pdftoppm writes the stem plus ".pgm".
    EXPECT_EQ(rasterized.status, 0) << rasterized.err;
    return QImage(QString::fromStdString(stem.string() + ".pgm"))
        .convertToFormat(QImage::Format_Grayscale8);
}

QImage RasterizedSvg(const std::filesystem::path& svg, double width, double height) {
    const TemporaryFolder folder;
    const std::string raster = (folder.path() / "sheet.png").string();
    const std::string dpi = std::to_string(static_cast<int>(kMeasuringDotsPerInch));
    const ProgramRun rasterized =
        RunProgram("/usr/bin/rsvg-convert",
                   {"--dpi-x", dpi, "--dpi-y", dpi, "--page-width", NumberText(width) + "mm",
                    "--page-height", NumberText(height) + "mm", "--background-color", "white",
                    "--output", raster, svg.string()});
    EXPECT_EQ(rasterized.status, 0) << rasterized.err;
    return QImage(QString::fromStdString(raster)).convertToFormat(QImage::Format_Grayscale8);
}

void ExpectBarsAndNumberedTicksMeasureTrue(const QImage& image, const RuleSheet& sheet,
                                           double mmPerMajor) {
    for (const CalibrationBar& bar : sheet.bars) {
        const SheetBox& box = bar.box;
        const auto runs =
            bar.vertical
                ? DarkRuns(image, false, box.x + box.width / 2, box.y - 1, box.y + box.height + 1)
                : DarkRuns(image, true, box.y + box.height / 2, box.x - 1, box.x + box.width + 1);
        ASSERT_EQ(runs.size(), 1U) << bar.length << (bar.vertical ? " vertical" : "");
        EXPECT_NEAR(runs[0].second - runs[0].first, bar.length, kTolerance)
            << bar.length << (bar.vertical ? " vertical" : " horizontal");
    }

    // Only the numbered ticks reach below the longest of the others.
    const RuleBand& rule = sheet.rules.front();
    const auto ticks =
        DarkRuns(image, true, rule.top + rule.majorTickLength - 0.5, rule.left - 1, rule.right + 1);
    // A rule 100 mm wide with 10 mm between numbered ticks gives floor(10) + 1 = 11 ticks. The
    // 1e-9 keeps a quotient such as 9.9999999999 from being floored to 9.
    ASSERT_EQ(
        ticks.size(),
        static_cast<std::size_t>(std::floor((rule.right - rule.left) / mmPerMajor + 1e-9)) + 1);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const double middle = (ticks[k].first + ticks[k].second) / 2;
        // The k-th numbered tick must be centred at left + k times mmPerMajor.
        EXPECT_NEAR(middle, rule.left + static_cast<double>(k) * mmPerMajor, kTolerance)
            << "tick " << k;
    }
}
