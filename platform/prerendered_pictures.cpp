/*
 * Stores the build-time table, not a copy of it, so it must stay alive while in use, and finds the
 * entry for a resource, room and stretch.
 */
#include "platform/prerendered_pictures.h"

#include <QByteArray>

namespace platform {
namespace {

std::span<const PrerenderedPicture> prerendered;

}  // namespace

void UsePrerenderedPictures(std::span<const PrerenderedPicture> pictures) {
    prerendered = pictures;
}

QImage PrerenderedDrawing(const QString& resource, QSize available, bool stretched,
                          qreal pixelRatio) {
    // Only ratio 1.0 was drawn ahead, so a 2.0 screen gets a null image and renders from the
    // resource.
    if (pixelRatio != 1.0) {
        return {};
    }
    const QByteArray wanted = resource.toUtf8();
    const std::string_view name(wanted.constData(), static_cast<std::size_t>(wanted.size()));
    // A linear search in which the first matching entry wins.
    for (const PrerenderedPicture& picture : prerendered) {
        if (picture.availableWidth == available.width() &&
            picture.availableHeight == available.height() && picture.stretched == stretched &&
            picture.resource == name) {
            // The pixels stay where they are; the caller's pixmap copies them.
            return {reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                    QImage::Format_ARGB32_Premultiplied};
        }
    }
    return {};
}

}  // namespace platform
