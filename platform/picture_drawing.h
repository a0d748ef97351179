#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <memory>

namespace platform {

// A picture of the Qt resources, SVG or bitmap, as read from them. The
// picture widget draws with it, and so does the build step that draws the
// layouts' pictures ahead of time, so both give the same pixels.
class Drawing {
  public:
    explicit Drawing(const QString& resource);

    bool isValid() const { return svg_ || !bitmap_.isNull(); }
    QSize naturalSize() const;

    // Drawn into a transparent image of `size` logical pixels.
    QImage rendered(QSize size, qreal pixelRatio) const;

  private:
    std::unique_ptr<QSvgRenderer> svg_;
    QImage bitmap_;
};

// Where a picture is drawn within its rectangle: inside its border, if it
// has one.
QRect PictureInside(const QRect& rect, bool bordered);

// The size a picture takes in `available` logical pixels: all of it when
// stretched, else its natural size as far as it fits.
QSize DrawnSize(const Drawing& drawing, QSize available, bool stretched);

}  // namespace platform
