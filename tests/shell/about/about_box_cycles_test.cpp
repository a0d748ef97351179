#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "tests/shell/about/about_box_fixture.h"

// In the sanitized build LeakSanitizer's check at exit also reports any box,
// window or handler that was never freed.

namespace about::testing {
namespace {

constexpr int kCycles = 1000;

using AboutBoxCyclesTest = AboutBoxFixture;

TEST_F(AboutBoxCyclesTest, OpeningAndClosingLeavesNothingBehind) {
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        QPointer<QWidget> box = openFromMenu();
        ASSERT_NE(box, nullptr) << "cycle " << cycle;
        Button(box, "cmdOK")->click();
        ProcessDeferredDeletes();
        ASSERT_TRUE(box.isNull()) << "cycle " << cycle;
        ASSERT_TRUE(form1().widget()->isEnabled()) << "cycle " << cycle;
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

}  // namespace
}  // namespace about::testing
