/*
 * Reads a resource once, as an SVG renderer when its suffix is .svg and as a bitmap otherwise, and
 * draws either into a transparent image; the free functions place and size the picture.
 */
#include "platform/picture_drawing.h"

#include <QFile>
#include <QPainter>

namespace platform {

Drawing::Drawing(const QString& resource) {
    if (!QFile::exists(resource)) {
        return;
    }
    if (resource.endsWith(u".svg", Qt::CaseInsensitive)) {
        svg_ = std::make_unique<QSvgRenderer>(resource);
        // An SVG that does not parse is dropped, so isValid() reports false for it.
        if (!svg_->isValid()) {
            svg_.reset();
        }
    } else {
        bitmap_.load(resource);
    }
}

QSize Drawing::naturalSize() const {
    return svg_ ? svg_->defaultSize() : bitmap_.deviceIndependentSize().toSize();
}

QImage Drawing::rendered(QSize size, qreal pixelRatio) const {
    // The buffer is size times pixelRatio device pixels, so 100x50 at 1.5 gives 150x75, while the
    // painter works in logical pixels.
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect area({0, 0}, size);
    if (svg_) {
        svg_->render(&painter, area);
    } else {
        painter.drawImage(area, bitmap_);
    }
    return picture;
}

QRect PictureInside(const QRect& rect, bool bordered) {
    return bordered ? rect.adjusted(1, 1, -1, -1) : rect;
}

QSize DrawnSize(const Drawing& drawing, QSize available, bool stretched) {
    return stretched ? available : drawing.naturalSize().boundedTo(available);
}

}  // namespace platform
