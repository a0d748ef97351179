#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "platform/window.h"
#include "tool_windows/sheet_output.h"
#include "tools/rule/rule_sheet.h"

namespace tool_windows {

class SheetView;

// The scale rule window: the sheet for the chosen scale, units, paper and
// orientation, shown as it will print, saved as PDF or SVG, or printed.
class RuleWindow {
  public:
    // `output` gives what prints and writes PDF files, or null when that
    // cannot be had; it is asked only when the sheet is printed or saved.
    explicit RuleWindow(SheetOutputEntry output = LoadedSheetOutput);
    ~RuleWindow();
    RuleWindow(const RuleWindow&) = delete;
    RuleWindow& operator=(const RuleWindow&) = delete;

    platform::Window& window() { return window_; }
    void show();

    // The sheet of the choices shown, none while the scale names none.
    const std::optional<RuleSheet>& sheet() const { return sheet_; }

    // Writes the sheet to `path`, PDF or SVG by its ending; the problem, or
    // empty when the file is written.
    QString saveTo(const QString& path) const;

  private:
    void connectControls();
    void layOut();
    void chooseFileAndSave();
    void choosePrinterAndPrint();
    void tell(const QString& text);

    SheetOutputEntry output_;
    platform::Window window_;
    SheetView* view_ = nullptr;
    std::optional<RuleSheet> sheet_;
    QObject connections_;  // the handlers end with the window
};

}  // namespace tool_windows
