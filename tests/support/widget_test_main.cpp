#include <gtest/gtest.h>

#include <QApplication>

#include "language/translation.h"
#include "platform/desktop_language.h"

// Widget tests need one QApplication for the whole executable. CTest sets
// the offscreen platform; a test program started by hand defaults to it too.
// The windows speak English unless DRUBIN_TEST_LANGUAGE names another
// language, whatever the machine's locale says.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    UseLanguage(qEnvironmentVariable("DRUBIN_TEST_LANGUAGE").toStdString());
    platform::InstallQtTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
