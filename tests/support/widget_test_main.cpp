#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need one QApplication for the whole executable.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
