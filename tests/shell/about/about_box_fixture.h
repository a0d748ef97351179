#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/window.h"
#include "tests/shell/about/fake_desktop.h"

namespace about::testing {

// The About box on screen, or null.
QWidget* ShownBox();
// Lets go of windows that were unloaded.
void ProcessDeferredDeletes();
QPushButton* Button(QWidget* box, const char* name);
QLabel* Label(QWidget* box, const char* name);

// A stand-in main window and a fake desktop; opens the About box the way the
// menu entry does: main window disabled first, then the box.
class AboutBoxFixture : public ::testing::Test {
  protected:
    AboutBoxFixture();
    ~AboutBoxFixture() override;

    QWidget* openFromMenu();

    platform::Window& form1() { return form1_; }
    FakeDesktop& desktop() { return desktop_; }

  private:
    platform::Window form1_;
    FakeDesktop desktop_;
};

}  // namespace about::testing
