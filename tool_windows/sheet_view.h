#pragma once

#include <QWidget>

#include "tools/rule/rule_sheet.h"

namespace tool_windows {

// The sheet as it will come out of the printer, shrunk to fit the widget.
class SheetView : public QWidget {
  public:
    explicit SheetView(QWidget* parent);

    void setSheet(RuleSheet sheet);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    RuleSheet sheet_{};
};

}  // namespace tool_windows
