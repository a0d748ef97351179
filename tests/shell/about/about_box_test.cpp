#include "shell/about/about_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "shell/about/desktop_system_information.h"
#include "tests/shell/about/about_box_fixture.h"

namespace about::testing {
namespace {

const std::string kToolPath = "C:\\WINDOWS\\system32\\msinfo32.exe";

// Records the caption of every About box at the moment it is shown.
class ShownCaptions : public QObject {
  public:
    // A filter on qApp sees events for every object, so boxes created later are still caught; the
    // destructor removes it before this object goes away.
    ShownCaptions() { qApp->installEventFilter(this); }
    ~ShownCaptions() override { qApp->removeEventFilter(this); }
    QStringList captions;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            widget->objectName() == "frmAbout") {
            captions << widget->windowTitle();
        }
        // Returning false lets the show event continue unchanged.
        return false;
    }
};

using AboutBoxTest = AboutBoxFixture;

TEST_F(AboutBoxTest, ShowsItsCaptionVersionAndMakerEveryTimeItOpens) {
    ShownCaptions shown;
    for (int use = 0; use < 2; ++use) {
        QWidget* box = openFromMenu();
        ASSERT_NE(box, nullptr) << "use " << use;
        EXPECT_EQ(box->windowTitle(), "About This Drubin Converter");
        EXPECT_EQ(Label(box, "lblVersion")->text(), "Version 4.2.4");
        const QStringList disclaimer = Label(box, "lblDisclaimer")->text().split('\n');
        ASSERT_EQ(disclaimer.size(), 2);
        EXPECT_TRUE(disclaimer[0].startsWith("Copyright"));
        EXPECT_TRUE(disclaimer[1].contains('@'));
        Button(box, "cmdOK")->click();
        ProcessDeferredDeletes();
    }
    // One caption per opening and two openings give exactly two entries; a box shown twice, or
    // never shown, changes the count.
    EXPECT_EQ(shown.captions, QStringList(2, "About This Drubin Converter"));
}

TEST_F(AboutBoxTest, TheBoxItsVersionAndItsButtonsAreSpokenAsTheyRead) {
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    // Reads the name an accessibility client would announce for the object.
    const auto spoken = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(spoken(box), "About This Drubin Converter");
    EXPECT_EQ(spoken(Label(box, "lblVersion")), "Version 4.2.4");
    EXPECT_EQ(spoken(Button(box, "cmdOK")), "OK");
    EXPECT_EQ(spoken(Button(box, "cmdSysInfo")), "System Info...");
}

TEST_F(AboutBoxTest, MainWindowStaysDisabledWhileBoxIsOpen) {
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(form1().widget()->isEnabled());
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(AboutBoxTest, FocusStartsOnOkAndTabMovesBetweenTheButtons) {
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    // Key clicks go to the focus widget, which only means something once the box is the active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    QPushButton* ok = Button(box, "cmdOK");
    QPushButton* sysInfo = Button(box, "cmdSysInfo");

    EXPECT_EQ(QApplication::focusWidget(), ok);
    // Two Tabs bring focus back to OK, so the tab cycle holds just these two buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sysInfo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

TEST_F(AboutBoxTest, SystemInfoStartsToolEachTimeAndBoxStaysOpen) {
    // The fake tool reports this path and the fake desktop lists it as startable, so each launch
    // succeeds and no message is expected.
    desktop().tool.found = kToolPath;
    desktop().programs = {kToolPath};
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);

    // Two clicks must record two launches, so one run neither closes the box nor disables the
    // button.
    QTest::mouseClick(Button(box, "cmdSysInfo"), Qt::LeftButton);
    QTest::mouseClick(Button(box, "cmdSysInfo"), Qt::LeftButton);

    EXPECT_EQ(desktop().launches, (std::vector<std::string>{kToolPath, kToolPath}));
    EXPECT_TRUE(desktop().messages.empty());
    EXPECT_EQ(ShownBox(), box);
    EXPECT_FALSE(form1().widget()->isEnabled());
}

TEST_F(AboutBoxTest, AltSRunsSystemInfo) {
    desktop().tool.found = kToolPath;
    desktop().programs = {kToolPath};
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));

    // Sent to the focus widget, which is OK, so only the access key can reach System Info.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);

    EXPECT_TRUE(Button(box, "cmdSysInfo")->isDown()) << "Alt+S presses System Info";
    // An access key clicks a moment later, the way a real click looks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !desktop().launches.empty(); }));
    // Exactly one launch: the access key clicks once, although the button was first shown pressed.
    EXPECT_EQ(desktop().launches, std::vector<std::string>{kToolPath});
    EXPECT_EQ(ShownBox(), box);
}

TEST_F(AboutBoxTest, UnavailableSystemInfoShowsMessageAndBoxStaysOpen) {
    // The fake tool reports no path by default, so no launch is tried and the unavailable message
    // is the only output.
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);

    Button(box, "cmdSysInfo")->click();

    EXPECT_EQ(desktop().messages,
              std::vector<std::string>{"System Information Is Unavailable At This Time"});
    EXPECT_TRUE(desktop().launches.empty());
    EXPECT_EQ(ShownBox(), box);
    EXPECT_FALSE(form1().widget()->isEnabled());
}

TEST_F(AboutBoxTest, ReturnOnSystemInfoRunsSystemInfoNotOk) {
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    // Focus moves off OK, so the Return press shows which button Return acts on: one message from
    // the unset tool means System Info ran and the box stayed open.
    Button(box, "cmdSysInfo")->setFocus();

    QTest::keyClick(Button(box, "cmdSysInfo"), Qt::Key_Return);

    EXPECT_EQ(desktop().messages.size(), 1u);
    EXPECT_EQ(ShownBox(), box);
}

// The rule across the box is Frame1's top edge; its other edges lie outside.
TEST_F(AboutBoxTest, FrameShowsOnlyItsTopEdge) {
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    // Frame1's parent is the box's client area, the reference for every edge check.
    QWidget* frame = box->findChild<QWidget*>("Frame1");
    QWidget* client = frame->parentWidget();
    const QRect edges = frame->geometry();

    // Left below 0, right past width-1 and bottom past height-1 put three edges out of view; a top
    // strictly inside the height leaves only the top line visible.
    EXPECT_LT(edges.left(), 0);
    EXPECT_GT(edges.right(), client->width() - 1);
    EXPECT_GT(edges.bottom(), client->height() - 1);
    EXPECT_GT(edges.top(), 0);
    EXPECT_LT(edges.top(), client->height());
}

TEST_F(AboutBoxTest, EveryTextFitsItsControl) {
    QWidget* box = openFromMenu();
    ASSERT_NE(box, nullptr);
    for (const char* name : {"Label2", "lblTitle", "Label6", "lblVersion", "lblDisclaimer"}) {
        const QLabel* text = Label(box, name);
        // Asks how much room the text needs when wrapped to the label's own width and centred; a
        // needed size larger than the label means clipped text.
        const QRect needed = QFontMetrics(text->font())
                                 .boundingRect(QRect(QPoint(), text->size()),
                                               Qt::AlignHCenter | Qt::TextWordWrap, text->text());
        EXPECT_LE(needed.height(), text->height()) << name;
        EXPECT_LE(needed.width(), text->width()) << name;
    }
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        const QPushButton* push = Button(box, name);
        // The ampersand marks the access key and is not drawn, so it is removed before measuring.
        EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text().remove('&')), push->width())
            << name;
    }
}

// ---------------------------------------------------------------------------
// Every way out of the box gives the main window back and unloads the box.

struct DismissCase {
    std::string name;
    std::function<void(QWidget* box)> dismiss;
};

// An ASSERT inside a void helper returns only from the helper, so no key is sent, but the failure
// still marks the test as failed.
void PressKey(QWidget* box, Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Each row is one way out; its name becomes the suffix of the test name.
const std::vector<DismissCase> kDismissCases = {
    {"OkClicked", [](QWidget* box) { QTest::mouseClick(Button(box, "cmdOK"), Qt::LeftButton); }},
    {"EscPressed", [](QWidget* box) { PressKey(box, Qt::Key_Escape); }},
    {"ReturnPressed", [](QWidget* box) { PressKey(box, Qt::Key_Return); }},
    {"ClosedFromTitleBar", [](QWidget* box) { box->close(); }},
};

class AboutBoxDismissTest : public AboutBoxFixture,
                            public ::testing::WithParamInterface<DismissCase> {};

// Lets gtest print a row by its name instead of raw bytes when a case fails.
void PrintTo(const DismissCase& row, std::ostream* out) {
    *out << row.name;
}

TEST_P(AboutBoxDismissTest, GivesMainWindowBackAndUnloadsBox) {
    QPointer<QWidget> box = openFromMenu();
    ASSERT_NE(box, nullptr);

    GetParam().dismiss(box);

    // Right after dismissal the box must still exist, hidden, because destruction waits for
    // deferred deletes; a box deleted on the spot would fail here.
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(form1().widget()->isEnabled());
    EXPECT_TRUE(form1().widget()->isVisible());
    ProcessDeferredDeletes();
    EXPECT_TRUE(box.isNull()) << "the box is destroyed after it closes";
    EXPECT_EQ(ShownBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, AboutBoxDismissTest, ::testing::ValuesIn(kDismissCases),
                         [](const ::testing::TestParamInfo<DismissCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------------------
// The desktop's own services.

TEST(DesktopSystemInformation, MessageGoesToTheProgramsMessageBox) {
    platform::Services& services = platform::ProgramServices();
    // The shared program services are changed in place, so the real callback is saved here and put
    // back before the check, leaving later tests unaffected.
    const auto realMessageBox = services.showMessage;
    std::vector<std::string> shown;
    services.showMessage = [&shown](std::string_view text) { shown.emplace_back(text); };

    DesktopSystemInformation().showMessage("System Information Is Unavailable At This Time");
    services.showMessage = realMessageBox;

    EXPECT_EQ(shown, std::vector<std::string>{"System Information Is Unavailable At This Time"});
}

}  // namespace
}  // namespace about::testing
