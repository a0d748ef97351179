#include <gtest/gtest.h>
#include <QApplication>

// Widget tests need one QApplication for the whole executable. CTest sets
// the offscreen platform; a test program started by hand defaults to it too.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
