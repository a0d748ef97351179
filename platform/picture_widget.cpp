#include "platform/picture_widget.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <map>

#include "platform/picture_drawing.h"
#include "platform/prerendered_pictures.h"

namespace platform {
namespace {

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
    return PictureInside(rect(), bordered_);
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
    if (available.isEmpty()) {
        return {};
    }
    QImage drawn = PrerenderedDrawing(resource_, available, stretched_, pixelRatio);
    if (drawn.isNull()) {
        const Drawing& drawing = DrawingOf(resource_);
        if (!drawing.isValid()) {
            return {};
        }
        drawn = drawing.rendered(DrawnSize(drawing, available, stretched_), pixelRatio);
    }
    picture = QPixmap::fromImage(drawn);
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
