#include "platform/picture_widget.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

PictureWidget::PictureWidget(const QString& resource, bool stretched, bool bordered,
                             QWidget* parent)
    : QWidget(parent), stretched_(stretched), bordered_(bordered) {
    if (!QFile::exists(resource)) {
        return;
    }
    if (resource.endsWith(u".svg", Qt::CaseInsensitive)) {
        drawing_ = std::make_unique<QSvgRenderer>(resource);
        if (!drawing_->isValid()) {
            drawing_.reset();
        }
    } else {
        bitmap_.load(resource);
    }
}

PictureWidget::~PictureWidget() = default;

bool PictureWidget::hasPicture() const {
    return drawing_ || !bitmap_.isNull();
}

QRect PictureWidget::pictureArea() const {
    const QRect inside = bordered_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (stretched_) {
        return inside;
    }
    const QSize natural =
        drawing_ ? drawing_->defaultSize() : bitmap_.deviceIndependentSize().toSize();
    return {inside.topLeft(), natural.boundedTo(inside.size())};
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (drawing_) {
        drawing_->render(&painter, pictureArea());
    } else if (!bitmap_.isNull()) {
        painter.drawPixmap(pictureArea(), bitmap_);
    }
    if (bordered_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
