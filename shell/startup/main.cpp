#include <QApplication>
#include <QIcon>

#include "engine/conversion_state.h"
#include "platform/prerendered_pictures.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "shell/prerendered/prerendered_table.h"
#include "shell/startup/startup.h"

#ifdef DRUBIN_X11_DISPLAY_CHECK
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/startup/display_check.h"
#endif

namespace {

// The icon's renderings at the sizes title bars and task switchers ask for:
// read from PNG, they cost far less than drawing the SVG at start-up.
QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/drubin-converter-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef DRUBIN_X11_DISPLAY_CHECK
    // Qt would abort without a display it can reach; say why instead.
    const std::string displayProblem = startup::DisplayProblem(
        [](const char* name) { return std::getenv(name); }, &startup::XServerAnswers);
    if (!displayProblem.empty()) {
        std::fputs(displayProblem.c_str(), stderr);
        return EXIT_FAILURE;
    }
#endif
    // The program takes no command line, and neither does Qt on its behalf:
    // an option such as -stylesheet would have it read a file.
    int programNameOnly = argc > 0 ? 1 : 0;
    QApplication application(programNameOnly, argv);
    QApplication::setApplicationName(platform::ToQString(platform::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(DRUBIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("drubin-converter"));
    QApplication::setWindowIcon(WindowIcon());
    platform::UsePrerenderedPictures(kPrerenderedPictures);

    Globals state;  // the one conversion state of this run
    const auto form1 = startup::Main(state);
    return QApplication::exec();
}
