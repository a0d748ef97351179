#include "tests/shell/about/about_box_fixture.h"

#include <QApplication>

#include "shell/about/about_box.h"

namespace about::testing {
namespace {

platform::WindowSpec StandInForm1() {
    platform::WindowSpec window;
    window.name = "Form1";
    window.caption = "Drubin Converter";
    window.clientWidth = 9000;
    window.clientHeight = 5000;
    return window;
}

}  // namespace

AboutBoxFixture::AboutBoxFixture() : form1_(StandInForm1()) {
    form1_.show();
}

AboutBoxFixture::~AboutBoxFixture() {
    // A box a test left open still holds the fake desktop: close it first.
    if (QWidget* box = ShownBox()) {
        Button(box, "cmdOK")->click();
    }
    ProcessDeferredDeletes();
}

QWidget* AboutBoxFixture::openFromMenu() {
    // Disabling first follows the menu path, so tests can check that closing the box enables the
    // main window again.
    form1_.setEnabled(false);
    OpenAboutBox(form1_, desktop_.services());
    return ShownBox();
}

QWidget* ShownBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmAbout" && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void ProcessDeferredDeletes() {
    // Runs only pending deleteLater requests, so a box unloaded by OK is destroyed now and any
    // QPointer to it turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton* Button(QWidget* box, const char* name) {
    return box->findChild<QPushButton*>(name);
}

QLabel* Label(QWidget* box, const char* name) {
    return box->findChild<QLabel*>(name);
}

}  // namespace about::testing
