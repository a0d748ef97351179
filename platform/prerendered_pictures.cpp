#include "platform/prerendered_pictures.h"

#include "platform/qt_text.h"

namespace platform {
namespace {

std::span<const PrerenderedPicture> prerendered;

}  // namespace

void UsePrerenderedPictures(std::span<const PrerenderedPicture> pictures) {
    prerendered = pictures;
}

QImage PrerenderedDrawing(const QString& resource, QSize available, bool stretched,
                          qreal pixelRatio) {
    if (pixelRatio != 1.0) {
        return {};
    }
    for (const PrerenderedPicture& picture : prerendered) {
        if (picture.availableWidth == available.width() &&
            picture.availableHeight == available.height() && picture.stretched == stretched &&
            ToQString(picture.resource) == resource) {
            // The pixels stay where they are; the caller's pixmap copies them.
            return {reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                    QImage::Format_ARGB32_Premultiplied};
        }
    }
    return {};
}

}  // namespace platform
