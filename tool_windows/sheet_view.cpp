/*
 * Shows the rule sheet shrunk to fit the widget less a margin, centred and framed, and always
 * calls itself "Rule sheet" to a screen reader. setSheet stores the sheet, takes its title as the
 * accessible description and asks for a repaint.
 */
#include "tool_windows/sheet_view.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/qt_text.h"
#include "tool_windows/sheet_painting.h"

namespace tool_windows {
namespace {

constexpr int kMarginPixels = 4;

}  // namespace

SheetView::SheetView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Rule sheet"));
}

void SheetView::setSheet(Figure sheet) {
    sheet_ = std::move(sheet);
    setAccessibleDescription(platform::ToQString(sheet_.title));
    update();
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A sheet with no size draws only the background and never reaches the divisions.
    if (sheet_.width <= 0 || sheet_.height <= 0) {
        return;
    }
    const QRectF room =
        QRectF(rect()).adjusted(kMarginPixels, kMarginPixels, -kMarginPixels, -kMarginPixels);
    // The smaller ratio fits the whole sheet: a 210 by 297 mm sheet in a 300 by 300 pixel room
    // gives about 1.01 pixels per mm, set by the height.
    const double pixelsPerMm = std::min(room.width() / sheet_.width, room.height() / sheet_.height);
    const QSizeF paper(sheet_.width * pixelsPerMm, sheet_.height * pixelsPerMm);
    const QPointF corner(room.center().x() - paper.width() / 2,
                         room.center().y() - paper.height() / 2);
    painter.setPen(palette().color(QPalette::Dark));
    // The frame is widened by one pixel up and to the left of the paper.
    painter.drawRect(QRectF(corner, paper).adjusted(-1, -1, 0, 0));
    painter.translate(corner);
    // From here on, coordinates are millimetres on the sheet, with the corner at (0, 0).
    painter.scale(pixelsPerMm, pixelsPerMm);
    PaintSheet(painter, sheet_);
}

}  // namespace tool_windows
