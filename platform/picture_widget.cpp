#include "platform/picture_widget.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>
#include <map>
#include <memory>

namespace platform {
namespace {

// A resource's drawing as read from the resources.
class Drawing {
  public:
    explicit Drawing(const QString& resource) {
        if (!QFile::exists(resource)) {
            return;
        }
        if (resource.endsWith(u".svg", Qt::CaseInsensitive)) {
            svg_ = std::make_unique<QSvgRenderer>(resource);
            if (!svg_->isValid()) {
                svg_.reset();
            }
        } else {
            bitmap_.load(resource);
        }
    }

    bool isValid() const { return svg_ || !bitmap_.isNull(); }

    QSize naturalSize() const {
        return svg_ ? svg_->defaultSize() : bitmap_.deviceIndependentSize().toSize();
    }

    // Drawn into a transparent pixmap of `size` logical pixels.
    QPixmap rendered(QSize size, qreal pixelRatio) const {
        QPixmap picture(size * pixelRatio);
        picture.setDevicePixelRatio(pixelRatio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const QRect area({0, 0}, size);
        if (svg_) {
            svg_->render(&painter, area);
        } else {
            painter.drawPixmap(area, bitmap_);
        }
        return picture;
    }

  private:
    std::unique_ptr<QSvgRenderer> svg_;
    QPixmap bitmap_;
};

// The drawings read so far, kept for the run: the same picture is shown at
// several sizes (the track car on the splash, the first page and in the About
// box), and reading an SVG costs about as much as drawing it once. The table
// belongs to the application object and goes with it.
class DrawingTable : public QObject {
  public:
    using QObject::QObject;

    const Drawing& drawing(const QString& resource) {
        return drawings_.try_emplace(resource, resource).first->second;
    }

  private:
    std::map<QString, Drawing> drawings_;
};

const Drawing& DrawingOf(const QString& resource) {
    static QPointer<DrawingTable> table;
    if (!table) {
        table = new DrawingTable(QCoreApplication::instance());
    }
    return table->drawing(resource);
}

}  // namespace

PictureWidget::PictureWidget(const QString& resource, bool stretched, bool bordered,
                             QWidget* parent)
    : QWidget(parent), resource_(resource), stretched_(stretched), bordered_(bordered) {}

bool PictureWidget::hasPicture() const {
    return DrawingOf(resource_).isValid();
}

QRect PictureWidget::inside() const {
    return bordered_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

QPixmap PictureWidget::rendered() const {
    const QSize available = inside().size();
    const qreal pixelRatio = devicePixelRatioF();
    const QString key = resource_ +
                        (stretched_ ? QStringLiteral("|stretched|") : QStringLiteral("|natural|")) +
                        QString::number(available.width()) + u'x' +
                        QString::number(available.height()) + u'@' + QString::number(pixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    const Drawing& drawing = DrawingOf(resource_);
    if (!drawing.isValid() || available.isEmpty()) {
        return {};
    }
    const QSize size = stretched_ ? available : drawing.naturalSize().boundedTo(available);
    picture = drawing.rendered(size, pixelRatio);
    QPixmapCache::insert(key, picture);
    return picture;
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap picture = rendered();
    if (!picture.isNull()) {
        painter.drawPixmap(inside().topLeft(), picture);
    }
    if (bordered_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
