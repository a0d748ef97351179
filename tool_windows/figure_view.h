#pragma once

#include <QString>
#include <QWidget>

#include "forms/figure.h"

namespace tool_windows {

// A tool's figure as it will come out of the printer, shrunk to fit the widget.
class FigureView : public QWidget {
  public:
    // `spoken`: what a screen reader calls the drawing ("Rule sheet").
    FigureView(const QString& spoken, QWidget* parent);

    // An empty figure (no sheet) shows nothing.
    void setFigure(Figure figure);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Figure figure_{};
};

}  // namespace tool_windows
