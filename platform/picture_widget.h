#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace platform {

// A picture from the Qt resources, SVG or bitmap, either stretched over the
// whole rectangle or at its natural size in the top left corner, with an
// optional one-pixel border. A resource that cannot be read draws nothing.
class PictureWidget : public QWidget {
  public:
    PictureWidget(const QString& resource, bool stretched, bool bordered, QWidget* parent);
    ~PictureWidget() override;

    bool hasPicture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect pictureArea() const;

    std::unique_ptr<QSvgRenderer> drawing_;
    QPixmap bitmap_;
    bool stretched_;
    bool bordered_;
};

}  // namespace platform
