/*
 * Checks how the window draws picture and line controls by grabbing widgets and reading single
 * pixels. The fixture builds the window from the layout below and gives it a palette of distinct
 * colours, so each expected colour points to one source: white is the background, black is the
 * text colour used for borders, and dark grey and yellow are the two line colours. Picture pixels
 * come from each control's own grab, through a table of cases. Line pixels come from the whole
 * window's grab, at offsets from the lines' container.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <array>
#include <string>

#include "platform/window.h"

namespace platform {
namespace {

// Each picture sits in a 60 x 60 pixel rectangle; the drawing is 20 x 10.
constexpr std::array kControls{
    ControlSpec{.name = "Stretched",
                .kind = Kind::Picture,
                .rect = {0, 0, 900, 900},
                .bordered = true,
                .stretched = true,
                .picture = ":/test/red_block.svg"},
    ControlSpec{.name = "Natural",
                .kind = Kind::Picture,
                .rect = {1200, 0, 900, 900},
                .bordered = false,
                .stretched = false,
                .picture = ":/test/red_block.svg"},
    ControlSpec{.name = "StretchedUnbordered",
                .kind = Kind::Picture,
                .rect = {3600, 0, 900, 900},
                .bordered = false,
                .stretched = true,
                .picture = ":/test/red_block.svg"},
    ControlSpec{.name = "Missing",
                .kind = Kind::Picture,
                .rect = {2400, 0, 900, 900},
                .bordered = false,
                .stretched = true,
                .picture = ":/test/none.svg"},
    ControlSpec{.name = "Shadow", .kind = Kind::Line, .rect = {0, 1200, 900, 0}},
    ControlSpec{.name = "Highlight",
                .kind = Kind::Line,
                .rect = {0, 1215, 900, 0},
                .lineColor = LineColor::ButtonHighlight},
    ControlSpec{.name = "Slope", .kind = Kind::Line, .rect = {1200, 1200, 300, 300}},
};

// The layout units map 900 to the 60-pixel rectangles, 15 units a pixel. "Shadow" lies at y 1200,
// pixel row 80, and "Highlight" 15 units lower, at row 81.
constexpr WindowSpec kWindow{
    .name = "Pictures", .clientWidth = 4800, .clientHeight = 1800, .controls = kControls};

class PictureAndLineTest : public ::testing::Test {
  protected:
    PictureAndLineTest() {
        // A plain window colour that no drawing uses.
        QPalette palette = window.widget()->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Dark, Qt::darkGray);
        palette.setColor(QPalette::Light, Qt::yellow);
        window.widget()->setPalette(palette);
        // Without this the Window colour would not be painted, and blank pixels would not read as
        // white.
        window.widget()->setAutoFillBackground(true);
    }

    // Coordinates are in the control's own pixels, counted from its top-left corner.
    QColor pixel(const char* control, QPoint at) {
        return window.control(control)->grab().toImage().pixelColor(at);
    }

    // Lines are read from the window's grab, offset by where the lines' container sits in it, so
    // the points below are in the container's pixels.
    QColor windowPixel(QPoint at) {
        QWidget* top = window.widget();
        const QPoint origin = window.control("Shadow")->parentWidget()->mapTo(top, QPoint(0, 0));
        return top->grab().toImage().pixelColor(origin + at);
    }

    Window window{kWindow};
};

struct PixelCase {
    const char* name;
    const char* control;
    QPoint at;
    QColor colour;
};

class PicturePixelTest : public PictureAndLineTest,
                         public ::testing::WithParamInterface<PixelCase> {};

// Natural draws the 20 by 10 drawing unscaled: (5,5) is inside it, while (25,5) lies past its
// width of 20. Stretched fills all 60 pixels, with its border on columns 0 and 59.
const PixelCase kPixels[] = {
    {"StretchedFillsTheRectangle", "Stretched", {55, 55}, Qt::red},
    {"StretchedBorderIsDrawnInTheTextColour", "Stretched", {0, 30}, Qt::black},
    {"StretchedBorderOnTheFarSide", "Stretched", {59, 30}, Qt::black},
    {"NaturalSizeDrawsInTheTopLeftCorner", "Natural", {5, 5}, Qt::red},
    {"NaturalSizeLeavesTheRestEmpty", "Natural", {30, 30}, Qt::white},
    {"NaturalSizeEndsAtTheDrawingsWidth", "Natural", {25, 5}, Qt::white},
    {"AMissingPictureDrawsNothing", "Missing", {30, 30}, Qt::white},
    // The same drawing in a rectangle of the same size as "Natural", stretched.
    {"StretchedBesideNaturalOfTheSameSize", "StretchedUnbordered", {30, 30}, Qt::red},
};

TEST_P(PicturePixelTest, DrawsThePictureAsTheLayoutSays) {
    EXPECT_EQ(pixel(GetParam().control, GetParam().at), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePixelTest, ::testing::ValuesIn(kPixels),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures are kept as drawn at their size; a resized picture is drawn anew.
TEST_F(PictureAndLineTest, AResizedPictureIsDrawnAtItsNewSize) {
    ASSERT_EQ(pixel("Stretched", {55, 55}), QColor(Qt::red));

    // At 120 by 120 pixels, the drawing must now reach (115,115) and the border must move to the
    // new far column, 119.
    window.control("Stretched")->resize(120, 120);

    EXPECT_EQ(pixel("Stretched", {115, 115}), QColor(Qt::red));
    EXPECT_EQ(pixel("Stretched", {119, 60}), QColor(Qt::black));
}

// Shadow is one pixel high at row 80 in the Dark colour, and Highlight is the row below in Light.
// Row 82, and column 61 past the 60-pixel length, stay background.
TEST_F(PictureAndLineTest, EtchedLinesAreDrawnInTheShadowAndHighlightColours) {
    EXPECT_EQ(windowPixel({30, 80}), QColor(Qt::darkGray));
    EXPECT_EQ(windowPixel({30, 81}), QColor(Qt::yellow));
    EXPECT_EQ(windowPixel({30, 82}), QColor(Qt::white));
    EXPECT_EQ(windowPixel({61, 80}), QColor(Qt::white));
}

// Slope spans units 1200 to 1500 on both axes, which is pixels 80 to 100. Points on the diagonal
// are dark grey, and (100,80), off it, is background.
TEST_F(PictureAndLineTest, ALineRunsFromOneCornerToTheOther) {
    EXPECT_EQ(windowPixel({80, 80}), QColor(Qt::darkGray));
    EXPECT_EQ(windowPixel({90, 90}), QColor(Qt::darkGray));
    EXPECT_EQ(windowPixel({100, 100}), QColor(Qt::darkGray));
    EXPECT_EQ(windowPixel({100, 80}), QColor(Qt::white));
}

}  // namespace
}  // namespace platform
