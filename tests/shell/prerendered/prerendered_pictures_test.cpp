#include <gtest/gtest.h>

#include <QImage>
#include <QPixmapCache>
#include <QWidget>
#include <string>

#include "main_window/form1_layout.h"
#include "platform/control_factory.h"
#include "platform/picture_drawing.h"
#include "platform/prerendered_pictures.h"
#include "platform/qt_text.h"
#include "platform/window.h"
#include "shell/about/about_layout.h"
#include "shell/prerendered/prerendered_table.h"
#include "shell/startup/splash_layout.h"

namespace {

using platform::ControlSpec;
using platform::WindowSpec;

// A picture widget of `window` as the window shows it, drawn from the
// prerendered pictures or from its resource alone.
QImage Shown(QWidget* picture, bool prerendered) {
    platform::UsePrerenderedPictures(prerendered ? kPrerenderedPictures
                                                 : std::span<const platform::PrerenderedPicture>());
    QPixmapCache::clear();
    return picture->grab().toImage();
}

// Whether the image shows anything but one colour: a picture that failed to
// draw would look the same both ways.
bool ShowsADrawing(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return true;
            }
        }
    }
    return false;
}

class PrerenderedPicturesTest : public ::testing::TestWithParam<const WindowSpec* (*)()> {
  protected:
    void TearDown() override { platform::UsePrerenderedPictures({}); }
};

// Every picture of the windows is drawn ahead for the room its window gives
// it, and shows exactly the pixels that drawing its resource shows.
TEST_P(PrerenderedPicturesTest, EveryPictureIsPrerenderedAndLooksTheSame) {
    const WindowSpec& layout = *GetParam()();
    platform::Window window(layout);
    for (const ControlSpec& spec : layout.controls) {
        if (spec.kind != platform::Kind::Picture) {
            continue;
        }
        const std::string name = platform::ObjectName(spec);
        SCOPED_TRACE(name);
        QWidget* picture = window.control(name);
        const QSize available = platform::PictureInside(picture->rect(), spec.bordered).size();
        platform::UsePrerenderedPictures(kPrerenderedPictures);
        EXPECT_FALSE(platform::PrerenderedDrawing(platform::ToQString(spec.picture), available,
                                                  spec.stretched, 1.0)
                         .isNull());
        const QImage prerendered = Shown(picture, true);
        EXPECT_TRUE(ShowsADrawing(prerendered));
        EXPECT_EQ(prerendered, Shown(picture, false));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PrerenderedPicturesTest,
                         ::testing::Values([] { return &startup::SplashLayout(); },
                                           [] { return &Form1Layout(); },
                                           [] { return &about::AboutLayout(); }),
                         [](const auto& info) { return std::string(info.param()->name); });

// Only drawings for an ordinary screen were made ahead; at any other pixel
// ratio the picture is drawn from its resource.
TEST(PrerenderedDrawingTest, NoneForOtherPixelRatiosOrRooms) {
    platform::UsePrerenderedPictures(kPrerenderedPictures);
    const platform::PrerenderedPicture& first = kPrerenderedPictures.front();
    const QString resource = platform::ToQString(first.resource);
    const QSize room(first.availableWidth, first.availableHeight);
    EXPECT_FALSE(platform::PrerenderedDrawing(resource, room, first.stretched, 1.0).isNull());
    EXPECT_TRUE(platform::PrerenderedDrawing(resource, room, first.stretched, 2.0).isNull());
    EXPECT_TRUE(
        platform::PrerenderedDrawing(resource, room + QSize(1, 0), first.stretched, 1.0).isNull());
    EXPECT_TRUE(platform::PrerenderedDrawing(resource, room, !first.stretched, 1.0).isNull());
    platform::UsePrerenderedPictures({});
}

}  // namespace
