// The module of sheet_output.h: Qt's print support and the core's PDF writer.
#include <QPrintDialog>
#include <QPrinter>

#include "tool_windows/sheet_output.h"
#include "tool_windows/sheet_printing.h"
#include "tools/figures/pdf_file.h"

namespace {

// The printer is set to the sheet's paper before the dialog opens, so the dialog starts from it.
bool PrintWithDialog(const Figure& sheet, const QString& title, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    tool_windows::PrepareSheetPrinter(printer, sheet);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // A cancelled dialog returns true, since it is no failure; otherwise the result is whether
    // PrintSheet managed to print.
    return dialog.exec() != QDialog::Accepted || tool_windows::PrintSheet(printer, sheet);
}

constexpr tool_windows::SheetOutput kSheetOutput{SheetPdf, PrintWithDialog};

}  // namespace

// extern "C" keeps the name unmangled, so resolving kSheetOutputEntry finds it; the constant it
// points to lasts as long as the module.
extern "C" Q_DECL_EXPORT const tool_windows::SheetOutput* DrubinSheetOutput() {
    return &kSheetOutput;
}
