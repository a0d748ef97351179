#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// A picture of the layouts drawn at build time, as the picture widget would
// draw it on an ordinary screen (one device pixel to the logical pixel):
// drawing the SVG pictures was the largest part of the program's start-up.
struct PrerenderedPicture {
    std::string_view resource;  // such as ":/pictures/track_car.svg"
    int availableWidth = 0;     // the room it was drawn for, in logical pixels
    int availableHeight = 0;
    bool stretched = false;
    int width = 0;  // the drawing, in pixels
    int height = 0;
    const std::uint32_t* pixels = nullptr;  // premultiplied ARGB, row by row
};

// The pictures the program draws from; until this is called every picture
// is drawn from its resource.
void UsePrerenderedPictures(std::span<const PrerenderedPicture> pictures);

// The prerendered drawing for a picture, or a null image when there is none
// for this room or pixel ratio.
QImage PrerenderedDrawing(const QString& resource, QSize available, bool stretched,
                          qreal pixelRatio);

}  // namespace platform
