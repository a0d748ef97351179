#pragma once

#include <QString>
#include <optional>
#include <string>

#include "forms/figure.h"

class QWidget;

namespace tool_windows {

// What a tool window hands to Qt's print support and to cairo: printing and
// the PDF file. Those libraries are large and the program needs them only
// when a sheet is printed or saved, so they live in a module of their own,
// loaded then; loading them at start cost more than building the main window.
struct SheetOutput {
    // The sheet as a PDF document (the core's writer), or none.
    std::optional<std::string> (*pdf)(const Figure& sheet);
    // Asks for a printer with the system's print dialog, titled `title`, and
    // prints the sheet at its true size; false when it could not be printed
    // (a cancelled dialog is no failure). The program words the problem: the
    // module has no catalogue of its own.
    bool (*printWithDialog)(const Figure& sheet, const QString& title, QWidget* parent);
};

// The module's name, and the function that gives its SheetOutput.
inline constexpr const char* kSheetOutputModule = "drubin-sheet-output";
inline constexpr const char* kSheetOutputEntry = "DrubinSheetOutput";
using SheetOutputEntry = const SheetOutput* (*)();

// The module's SheetOutput, loaded on the first call from beside the program
// or from where it is installed; null when it cannot be loaded.
const SheetOutput* LoadedSheetOutput();

}  // namespace tool_windows
