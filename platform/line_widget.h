#pragma once

#include <QPalette>
#include <QWidget>

namespace platform {

// A one-pixel line between two points of its container, in a colour of the
// palette (the etched separators use the button shadow and highlight).
// It covers only the box around the line and lets clicks through.
class LineWidget : public QWidget {
  public:
    LineWidget(QPoint from, QPoint to, QPalette::ColorRole colour, QWidget* parent);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    QPalette::ColorRole colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
    QPalette::ColorRole colour_;
};

}  // namespace platform
