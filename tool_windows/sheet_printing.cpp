#include "tool_windows/sheet_printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "tool_windows/sheet_painting.h"

namespace tool_windows {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

void PrepareSheetPrinter(QPrinter& printer, const Figure& sheet) {
    // A printer knows its papers upright; a landscape sheet is one turned.
    const bool landscape = sheet.width > sheet.height;
    const QSizeF upright =
        landscape ? QSizeF(sheet.height, sheet.width) : QSizeF(sheet.width, sheet.height);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(upright, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(), QPageLayout::Millimeter));
}

bool PrintSheet(QPrinter& printer, const Figure& sheet) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The full page: (0, 0) is the paper's corner, whatever the printer's margins.
    painter.scale(printer.logicalDpiX() / kMillimetresPerInch,
                  printer.logicalDpiY() / kMillimetresPerInch);
    PaintSheet(painter, sheet);
    return painter.end();
}

}  // namespace tool_windows
