/*
 * Builds a Form1 over a fresh Globals for each test, with the platform's endProgram service
 * swapped for a counter, and drives it through real mouse and key events sent with QTest. Controls
 * are found by objectName, and MemberName gives a control array member its name "Array(index)",
 * which IsSelected and ClickOption both rely on. ShowActive must come before any check of focus.
 * The form is destroyed before the saved service is put back.
 */
#include "tests/main_window/form1_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "platform/services.h"

// The program's service is saved in the initializer list before it is replaced, and the form is
// made only after that, so an end request made while Form1 is built is counted.
Form1Fixture::Form1Fixture() : savedEnd_(platform::ProgramServices().endProgram) {
    platform::ProgramServices().endProgram = [this] { ++endCalls; };
    form = std::make_unique<Form1>(state, nullptr);
}

Form1Fixture::~Form1Fixture() {
    // Destroying the form first means any end request made during teardown still reaches this
    // fixture's counter rather than the restored service.
    form.reset();
    platform::ProgramServices().endProgram = savedEnd_;
}

void MakeEveryPage(platform::Window& form1) {
    for (const PageDescriptor* page : ConverterPages()) {
        // Looking up each page's convert button through the window makes that page's controls, as
        // the program's own look-ups do.
        form1.control(page->convert.button);
    }
}

// For "BtnClear" and 2 this gives "BtnClear(2)".
std::string MemberName(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

QLineEdit* Form1Fixture::Box(std::string_view name) const {
    return Find<QLineEdit>(name);
}

QString Form1Fixture::Text(std::string_view box) const {
    return Box(box)->text();
}

bool Form1Fixture::IsSelected(std::string_view array, int index) {
    return Find<QRadioButton>(MemberName(array, index))->isChecked();
}

void Form1Fixture::ShowActive() {
    window().show();
    QWidget* top = window().widget();
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
}

void Form1Fixture::ClickTab(int page) {
    QTabBar* bar = window().indexTab("vsIndexTab1").widget()->tabBar();
    // Clicks the centre of the tab's caption, so the tab bar's own handling, and with it page
    // entry, runs as it does for a user.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void Form1Fixture::ClickOption(std::string_view array, int index) {
    auto* option = Find<QRadioButton>(MemberName(array, index));
    // On the indicator: the caption of a wide option does not reach its middle.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void Form1Fixture::ClickButton(std::string_view name) {
    QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
}

void Form1Fixture::Type(std::string_view box, const QString& text) {
    QLineEdit* edit = Box(box);
    // Cleared first so the typed text replaces the old text instead of adding to it.
    edit->clear();
    TypeOnKeyboard(edit, text);
}

void TypeOnKeyboard(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // Characters below 0x80 are sent as key clicks for that character; any other character
        // goes as the text of an unknown key.
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

QString Form1Fixture::FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    // Gives an empty name when nothing has focus, so a comparison with an expected name fails
    // instead of dereferencing null.
    return focus ? focus->objectName() : QString();
}
