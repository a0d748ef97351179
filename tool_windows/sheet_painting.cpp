/*
 * Paints a Figure in millimetre coordinates: white paper, then lines, then filled black boxes,
 * then texts. All texts share one font set at a reference pixel size, and each text is scaled from
 * that size to its own. The painter's state is saved and restored, so the caller's transform and
 * pen are unchanged.
 */
#include "tool_windows/sheet_painting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/qt_text.h"

namespace tool_windows {
namespace {

// Texts are set at this pixel size and scaled down to their size in mm: Qt's
// font sizes follow the device's resolution, not the painter's millimetres.
constexpr double kReferenceSize = 100;

QFont SheetFont() {
    QFont font(platform::ToQString(kFontFamily));
    font.setPixelSize(static_cast<int>(kReferenceSize));
    // Without hinting, the glyph shapes and widths scale evenly from the reference size to the
    // small size in millimetres.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintText(QPainter& painter, const SheetText& text, const QFont& font) {
    const QString caption = platform::ToQString(text.text);
    // The width is measured at the reference size, and the shift is applied after the scale: a
    // caption 400 wide, anchored in the middle, shifts by -200, which at a size of 3.5 is 7 mm.
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(caption);
    const double shift = text.anchor == TextAnchor::Start    ? 0
                         : text.anchor == TextAnchor::Middle ? -width / 2
                                                             : -width;
    painter.save();
    painter.translate(text.x, text.y);
    if (text.upward) {
        // Turning by -90 degrees about the anchor makes the text read upward from it.
        painter.rotate(-90);
    }
    painter.scale(text.size / kReferenceSize, text.size / kReferenceSize);
    // A y of 0 puts the baseline at the text's point.
    painter.drawText(QPointF(shift, 0), caption);
    painter.restore();
}

}  // namespace

void PaintSheet(QPainter& painter, const Figure& sheet) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, sheet.width, sheet.height), Qt::white);
    for (const SheetLine& line : sheet.lines) {
        // Flat caps end each line exactly at its end points, so ticks do not run past their
        // length.
        painter.setPen(QPen(Qt::black, line.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    painter.setPen(Qt::NoPen);
    for (const SheetBox& box : sheet.boxes) {
        painter.fillRect(QRectF(box.x, box.y, box.width, box.height), Qt::black);
    }
    const QFont font = SheetFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const SheetText& text : sheet.texts) {
        PaintText(painter, text, font);
    }
    painter.restore();
}

}  // namespace tool_windows
