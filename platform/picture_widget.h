#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// A picture from the Qt resources, SVG or bitmap, either stretched over the
// whole rectangle or at its natural size in the top left corner, with an
// optional one-pixel border. A resource that cannot be read draws nothing.
//
// The resource is read when the picture is first drawn, not when the widget
// is made: most pictures sit on tab pages that a run may never show. A
// picture drawn at build time for its size is used as it is (see
// prerendered_pictures.h); any other is rendered once for the size it is
// shown at. Either is kept in Qt's pixmap cache, shared by every picture of
// the same resource and size.
class PictureWidget : public QWidget {
  public:
    PictureWidget(const QString& resource, bool stretched, bool bordered, QWidget* parent);

    bool hasPicture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect inside() const;
    QPixmap rendered() const;

    QString resource_;
    bool stretched_;
    bool bordered_;
};

}  // namespace platform
