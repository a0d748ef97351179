#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "forms/figure.h"
#include "forms/tool_description.h"
#include "forms/tool_window_rows.h"
#include "platform/window.h"
#include "tool_windows/sheet_output.h"

namespace tool_windows {

class FigureView;

// A modeller's tool as a window of its own, built from its description: the
// question picked enables what it reads, a scale field says what its scale
// is, the tool answers on Compute (or Enter) or as the user types, and its
// figure is shown, saved and printed.
class ToolWindow {
  public:
    // `output` gives what prints and writes PDF files, or null when that
    // cannot be had; it is asked only when a figure is printed or saved as PDF.
    explicit ToolWindow(const ToolDescription& tool, SheetOutputEntry output = LoadedSheetOutput);
    ~ToolWindow();
    ToolWindow(const ToolWindow&) = delete;
    ToolWindow& operator=(const ToolWindow&) = delete;

    platform::Window& window() { return window_; }
    void show();

    // The figure of the values and choices shown; none while there is none.
    const std::optional<Figure>& figure() const { return figure_; }

    // Writes the figure to `path`, in the format its name ends in; the
    // problem, or empty when the file is written.
    QString saveTo(const QString& path) const;

  private:
    ToolForm form();
    void connectControls();
    void enableWhatIsRead();
    void showMeanings();
    void answer();
    void showFigure(std::optional<Figure> figure);
    void chooseFileAndSave();
    void choosePrinterAndPrint();

    const ToolDescription& tool_;
    SheetOutputEntry output_;
    ToolWindowRows rows_;
    platform::Window window_;
    FigureView* view_ = nullptr;
    std::optional<Figure> figure_;
    QObject connections_;  // the handlers end with the window
};

}  // namespace tool_windows
