/*
 * Loads the sheet output module on the first call and keeps what it gives for the rest of the run.
 */
#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include "tool_windows/sheet_output.h"

namespace tool_windows {

const SheetOutput* LoadedSheetOutput() {
    // The function-local static is set up once, so a failed load is remembered as null and is not
    // tried again.
    static const SheetOutput* const output = []() -> const SheetOutput* {
        // Beside the program in the build tree, in its own folder once installed.
        const QString programFolder = QCoreApplication::applicationDirPath();
        const QStringList folders{
            programFolder, programFolder + QStringLiteral("/" DRUBIN_MODULE_FOLDER_FROM_PROGRAM)};
        // The folder beside the program is tried first; the first folder whose module has the
        // entry function wins.
        for (const QString& folder : folders) {
            QLibrary module(folder + QLatin1Char('/') + QLatin1String(kSheetOutputModule));
            if (auto entry =
                    reinterpret_cast<SheetOutputEntry>(module.resolve(kSheetOutputEntry))) {
                // The entry is called once, and its pointer is what every later call returns.
                return entry();
            }
        }
        return nullptr;
    }();
    return output;
}

}  // namespace tool_windows
