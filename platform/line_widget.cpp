/*
 * Keeps both ends in container coordinates, sizes itself to their normalized box and maps the ends
 * back into its own coordinates to paint.
 */
#include "platform/line_widget.h"

#include <QPainter>

namespace platform {

LineWidget::LineWidget(QPoint from, QPoint to, QPalette::ColorRole colour, QWidget* parent)
    : QWidget(parent), from_(from), to_(to), colour_(colour) {
    setGeometry(QRect(from, to).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(colour_), 1));
    painter.drawLine(mapFromParent(from_), mapFromParent(to_));
}

}  // namespace platform
