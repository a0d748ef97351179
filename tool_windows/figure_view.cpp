/*
 * Shows a Figure shrunk to fit the widget, less a small margin, and centred, with a thin frame at
 * the paper's edge. setFigure stores the figure, takes its title as the accessible description and
 * asks for a repaint; paintEvent works out the pixels per millimetre and hands the drawing to
 * PaintSheet.
 */
#include "tool_windows/figure_view.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/qt_text.h"
#include "tool_windows/sheet_painting.h"

namespace tool_windows {
namespace {

constexpr int kMarginPixels = 4;

}  // namespace

FigureView::FigureView(const QString& spoken, QWidget* parent) : QWidget(parent) {
    setAccessibleName(spoken);
}

void FigureView::setFigure(Figure figure) {
    figure_ = std::move(figure);
    setAccessibleDescription(platform::ToQString(figure_.title));
    update();
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A figure with no width or height paints only the background, which also keeps the divisions
    // below away from zero.
    if (figure_.width <= 0 || figure_.height <= 0) {
        return;
    }
    const QRectF room =
        QRectF(rect()).adjusted(kMarginPixels, kMarginPixels, -kMarginPixels, -kMarginPixels);
    // The smaller ratio keeps the whole sheet in view: a 279.4 by 215.9 mm sheet in a 400 by 400
    // pixel room gives about 1.43 pixels per mm, set by the width.
    const double pixelsPerMm =
        std::min(room.width() / figure_.width, room.height() / figure_.height);
    const QSizeF paper(figure_.width * pixelsPerMm, figure_.height * pixelsPerMm);
    const QPointF corner(room.center().x() - paper.width() / 2,
                         room.center().y() - paper.height() / 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(QRectF(corner, paper).adjusted(-1, -1, 0, 0));
    // The translation comes before the scale, so the corner is in pixels and everything after it
    // is in millimetres.
    painter.translate(corner);
    painter.scale(pixelsPerMm, pixelsPerMm);
    PaintSheet(painter, figure_);
}

}  // namespace tool_windows
