/*
 * Drives the About box through the real main window: the Help menu's About item is routed to
 * OpenAboutBox over a fake desktop. The test checks the caption and version, that the main window
 * is disabled while the box is up, and that it is enabled and visible after OK.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

#include "engine/conversion_state.h"
#include "main_window/form1.h"
#include "shell/about/about_box.h"
#include "tests/shell/about/about_box_fixture.h"

// The About box opened the way the user opens it: from the real main window's
// Help menu.

namespace about::testing {
namespace {

TEST(AboutBoxFromForm1, HelpAboutOpensBoxAndOkGivesMainWindowBackEachTime) {
    Globals state;
    Form1 form1(state, nullptr);
    FakeDesktop desktop;
    form1.setAboutHandler([&] { OpenAboutBox(form1.window(), desktop.services()); });
    form1.window().show();
    QWidget* mainWindow = form1.window().widget();

    // Two rounds show the handler works again after the first box has been unloaded.
    for (int use = 0; use < 2; ++use) {
        form1.window().menuItem("MnuHelpAbout")->trigger();
        QPointer<QWidget> box = ShownBox();
        ASSERT_NE(box, nullptr) << "use " << use;
        EXPECT_EQ(box->windowTitle(), "About This Drubin Converter");
        EXPECT_EQ(Label(box, "lblVersion")->text(), "Version 4.2.4");
        EXPECT_FALSE(mainWindow->isEnabled());

        Button(box, "cmdOK")->click();

        EXPECT_TRUE(mainWindow->isEnabled());
        EXPECT_TRUE(mainWindow->isVisible());
        ProcessDeferredDeletes();
        EXPECT_TRUE(box.isNull());
    }
}

}  // namespace
}  // namespace about::testing
