#pragma once

#include <QPoint>
#include <QRect>

#include "platform/layout_types.h"

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, so a design value such as 1627 twips lands
// where the layout put it rather than a pixel short.
constexpr int TwipsToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / kTwipsPerPixel;
}

inline QRect TwipsToPixels(const Rect& rect) {
    return {TwipsToPixels(rect.left), TwipsToPixels(rect.top), TwipsToPixels(rect.width),
            TwipsToPixels(rect.height)};
}

}  // namespace platform
