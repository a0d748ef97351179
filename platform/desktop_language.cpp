#include "platform/desktop_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "language/language_choice.h"
#include "language/translation.h"
#include "platform/qt_text.h"

namespace platform {

void SpeakDesktopLanguage() {
    UseLanguage(ChooseLanguage([](const char* name) { return std::getenv(name); }));
}

void InstallQtTranslations() {
    if (CurrentLanguage() == Languages().front()) {
        return;
    }
    // The application owns it, so that it lasts as long as the texts it gives.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + ToQString(CurrentLanguage()),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace platform
