#pragma once

#include <QWidget>

#include "forms/figure.h"

namespace tool_windows {

// The sheet as it will come out of the printer, shrunk to fit the widget.
class SheetView : public QWidget {
  public:
    explicit SheetView(QWidget* parent);

    void setSheet(Figure sheet);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Figure sheet_{};
};

}  // namespace tool_windows
