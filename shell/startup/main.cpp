#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "engine/conversion_state.h"
#include "platform/desktop_language.h"
#include "platform/prerendered_pictures.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "shell/prerendered/prerendered_table.h"
#include "shell/prerendered/window_icon.h"
#include "shell/startup/startup.h"

#ifdef DRUBIN_X11_DISPLAY_CHECK
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/startup/display_check.h"
#endif

namespace {

// Drawing the SVG for every window and size, or even decoding PNGs, costs
// more than the rest of the icon's part in starting up.
QIcon WindowIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        icon.addPixmap(QPixmap::fromImage(platform::PrerenderedDrawing(
            platform::ToQString(kWindowIcon), QSize(size, size), true, 1.0)));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    platform::SpeakDesktopLanguage();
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
    platform::InstallQtTranslations();
    platform::UsePrerenderedPictures(kPrerenderedPictures);
    QApplication::setWindowIcon(WindowIcon());

    Globals state;  // the one conversion state of this run
    const auto form1 = startup::Main(state);
    return QApplication::exec();
}
