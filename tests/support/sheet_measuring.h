#pragma once

#include <QImage>
#include <filesystem>

#include "tools/rule/rule_sheet.h"

// A rule sheet as a user gets it on paper: rasterized at 600 dpi in grey
// (its top left corner at the image's), measured against its geometry.

inline constexpr double kMeasuringDotsPerInch = 600;

// The upper left `width` x `height` mm of a PDF file's page as pdftoppm puts it
// on paper; a null image when pdftoppm fails.
QImage RasterizedPdf(const std::filesystem::path& pdf, double width, double height);

// The same of an SVG file as rsvg-convert puts it on paper, its millimetres
// honoured, on white.
QImage RasterizedSvg(const std::filesystem::path& svg, double width, double height);

// Every calibration bar measures its length, and the numbered ticks of the
// first rule lie `mmPerMajor` apart from its left end, each within 0.1 mm.
void ExpectBarsAndNumberedTicksMeasureTrue(const QImage& image, const RuleSheet& sheet,
                                           double mmPerMajor);
