// Every label, option, button, frame and tab caption of every window shows
// its whole text, at whatever QT_SCALE_FACTOR CTest runs this with (1, 1.5
// and 2): each caption is measured with its control's font and compared with
// the rectangle its style draws it in, word-wrapped where the control wraps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/conversion_state.h"
#include "main_window/form1.h"
#include "platform/line_widget.h"
#include "platform/qt_text.h"
#include "platform/two_line_tab_bar.h"
#include "platform/window.h"
#include "shell/about/about_box.h"
#include "shell/about/desktop_system_information.h"
#include "shell/startup/splash.h"
#include "tests/main_window/form1_fixture.h"
#include "tool_windows/tool_window.h"
#include "tools/tool_list.h"

namespace {

using Faults = std::set<std::string>;

// Logical pixels from a frame's right end to where its line is looked for:
// inside the rounded corners, clear of the vertical line.
constexpr int kColumnFromRightEnd = 6;

std::string Describe(const QWidget* control, const QString& caption, QSize needed, QRect shown) {
    return platform::ToStdString(control->objectName()) + " \"" + platform::ToStdString(caption) +
           "\" needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
           ", has " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
}

// `needed` lies within `shown`, and what is shown of it is not cut off by the
// control's container.
void ExpectShown(Faults& faults, const QWidget* control, const QString& caption, QRect needed,
                 QRect shown) {
    const QWidget* container = control->parentWidget();
    const QRect inContainer = needed.translated(control->pos());
    if (!shown.contains(needed) || (container && !container->rect().contains(inContainer))) {
        faults.insert(Describe(control, caption, needed.size(), shown));
    }
}

void CheckLabel(Faults& faults, const QLabel* label) {
    if (label->text().isEmpty()) {
        return;
    }
    const int margin = label->margin();
    const QRect shown = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // A label with a box of its own shows its access key underlined, not its "&".
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() != nullptr ? Qt::TextShowMnemonic : 0);
    ExpectShown(faults, label, label->text(),
                label->fontMetrics().boundingRect(shown, flags, label->text()), shown);
}

// A button's caption is drawn on one line in the contents rectangle of its style.
void CheckButton(Faults& faults, const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect shown = button->style()->subElementRect(contents, &option, button);
    const QSize size = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const Qt::Alignment alignment = contents == QStyle::SE_PushButtonContents
                                        ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    ExpectShown(faults, button, button->text(),
                QStyle::alignedRect(button->layoutDirection(), alignment, size, shown), shown);
}

QStyleOptionGroupBox GroupBoxOption(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return option;
}

void CheckFrame(Faults& faults, const QGroupBox* frame) {
    if (frame->title().isEmpty()) {
        return;
    }
    const QStyleOptionGroupBox option = GroupBoxOption(frame);
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    const QSize size = frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title());
    ExpectShown(faults, frame, frame->title(),
                QStyle::alignedRect(frame->layoutDirection(), Qt::AlignCenter, size, label),
                frame->rect().intersected(label));
}

// Every entry of a list fits the field that shows the chosen one.
void CheckList(Faults& faults, const QComboBox* list) {
    for (int entry = 0; entry < list->count(); ++entry) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.currentText = list->itemText(entry);
        // The style leaves a pixel free on either side of the text.
        const QRect shown =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .adjusted(1, 0, -1, 0);
        const QSize size = list->fontMetrics().size(0, option.currentText);
        ExpectShown(faults, list, option.currentText,
                    QStyle::alignedRect(list->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                        size, shown),
                    shown);
    }
}

// Each tab shows its caption in two lines, and every tab lies within the bar.
void CheckTabs(Faults& faults, const QTabBar* tabs) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QString lines = platform::TwoLineCaption(tabs->tabText(tab), tabs->fontMetrics());
        const QSize size = tabs->fontMetrics().size(Qt::TextShowMnemonic, lines);
        const QRect shown = tabs->tabRect(tab).intersected(tabs->rect());
        ExpectShown(
            faults, tabs, tabs->tabText(tab),
            QStyle::alignedRect(tabs->layoutDirection(), Qt::AlignCenter, size, tabs->tabRect(tab)),
            shown);
    }
}

Faults CaptionFaults(const QWidget* window) {
    Faults faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        CheckLabel(faults, label);
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        CheckButton(faults, option, QStyle::SE_RadioButtonContents);
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(button->window())) {  // not the tab bar's hidden scroll buttons
            CheckButton(faults, button, QStyle::SE_PushButtonContents);
        }
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        CheckFrame(faults, frame);
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        CheckList(faults, list);
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        CheckTabs(faults, tabs);
    }
    return faults;
}

// Where the style draws the line of a frame with a caption. Each style puts
// it below the caption by a rule of its own, so it is looked for in a drawing
// of the frame alone: down and up a column near the right end, clear of the
// caption at the left.
QRect DrawnFrameLine(const QGroupBox* frame) {
    const qreal ratio = frame->devicePixelRatioF();
    QImage drawing(frame->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    const QStyleOptionGroupBox option = GroupBoxOption(frame);
    frame->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, frame);
    painter.end();

    const int column = drawing.width() - static_cast<int>(std::ceil(kColumnFromRightEnd * ratio));
    const auto drawn = [&](int row) { return qAlpha(drawing.pixel(column, row)) > 0; };
    int top = 0;
    while (top < drawing.height() && !drawn(top)) {
        ++top;
    }
    int bottom = drawing.height() - 1;
    while (bottom > top && !drawn(bottom)) {
        --bottom;
    }
    const int topLine = static_cast<int>(std::floor(top / ratio));
    const int bottomLine = static_cast<int>(std::ceil(bottom / ratio));
    return {0, topLine, frame->width(), bottomLine - topLine + 1};
}

// The frame with a caption nearest above a control, or none.
const QGroupBox* CaptionedFrameOf(const QWidget* control) {
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(up)) {
            return frame->title().isEmpty() ? nullptr : frame;
        }
    }
    return nullptr;
}

// What is drawn of a control, in the coordinates of `frame`: each container
// between them cuts it off at its edges.
QRect DrawnPart(const QWidget* control, const QGroupBox* frame) {
    QRect drawn(control->mapTo(frame, QPoint(0, 0)), control->size());
    for (const QWidget* up = control->parentWidget(); up != frame; up = up->parentWidget()) {
        drawn &= QRect(up->mapTo(frame, QPoint(0, 0)), up->size());
    }
    return drawn;
}

// A control in a frame with a caption lies inside the frame's line, below its
// caption. The etched separators are lines across the frame, borderless
// frames only group what lies in them, and controls without a name are parts
// of Qt's own widgets.
Faults FramingFaults(const QWidget* window) {
    Faults faults;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QGroupBox* frame = CaptionedFrameOf(control);
        if (!frame || control->objectName().isEmpty() ||
            control->metaObject() == &QWidget::staticMetaObject ||
            dynamic_cast<const platform::LineWidget*>(control)) {
            continue;
        }
        const QRect inside = DrawnFrameLine(frame).adjusted(1, 1, -1, -1);
        const QRect place = DrawnPart(control, frame);
        if (!inside.contains(place)) {
            faults.insert(platform::ToStdString(control->objectName()) + " in " +
                          platform::ToStdString(frame->objectName()) + " at " +
                          std::to_string(place.top()) + ".." + std::to_string(place.bottom()) +
                          ", inside the line from " + std::to_string(inside.top()) + " to " +
                          std::to_string(inside.bottom()));
        }
    }
    return faults;
}

std::string Listed(const Faults& faults) {
    std::string listed;
    for (const std::string& fault : faults) {
        listed += "\n  " + fault;
    }
    return listed;
}

class WholeCaptions : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::printf("QT_SCALE_FACTOR=%s\n", qgetenv("QT_SCALE_FACTOR").constData());
    }
};

// The captions that the handlers rewrite are measured too: every option of
// every page is clicked in turn, and the whole window measured after each.
TEST_F(WholeCaptions, MainWindowWithEveryOptionChosen) {
    Globals state;
    Form1 form1(state, nullptr);
    MakeEveryPage(form1.window());
    QWidget* window = form1.window().widget();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    Faults faults = CaptionFaults(window);
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        option->click();
        faults.merge(CaptionFaults(window));
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_F(WholeCaptions, Splash) {
    startup::Splash splash;
    splash.setVersionText("Version 4.2.4");
    splash.show();
    const Faults faults = CaptionFaults(splash.window()->widget());
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_F(WholeCaptions, AboutBox) {
    Globals state;
    Form1 form1(state, nullptr);
    about::OpenAboutBox(form1.window(), about::DesktopSystemInformation());
    QWidget* box = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        box = window->objectName() == "frmAbout" && window->isVisible() ? window : box;
    }
    ASSERT_NE(box, nullptr);
    const Faults faults = CaptionFaults(box);
    box->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A tool window with each of its options chosen, and with the longest
// message a scale can get: the choices of a family name.
Faults ToolWindowFaults(const ToolDescription& tool, platform::Window& window) {
    QWidget* widget = window.widget();
    if (!QTest::qWaitForWindowExposed(widget)) {
        ADD_FAILURE() << "the window was not shown";
        return {};
    }
    Faults faults = CaptionFaults(widget);
    for (QRadioButton* option : widget->findChildren<QRadioButton*>()) {
        option->click();
        faults.merge(CaptionFaults(widget));
    }
    for (const ToolField& field : tool.fields) {
        if (field.kind == FieldKind::Scale) {
            window.dropDownList(field.control)->setEditText("G");
        }
    }
    faults.merge(CaptionFaults(widget));
    faults.merge(FramingFaults(widget));
    return faults;
}

TEST_F(WholeCaptions, ToolWindows) {
    for (const ToolDescription* tool : Tools()) {
        SCOPED_TRACE(std::string(tool->name));
        tool_windows::ToolWindow window(*tool);
        window.show();
        const Faults faults = ToolWindowFaults(*tool, window.window());
        EXPECT_TRUE(faults.empty()) << Listed(faults);
    }
}

TEST_F(WholeCaptions, ControlsInAFrameLieBelowItsCaption) {
    Globals state;
    Form1 form1(state, nullptr);
    MakeEveryPage(form1.window());
    startup::Splash splash;
    Faults faults = FramingFaults(form1.window().widget());
    faults.merge(FramingFaults(splash.window()->widget()));
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

}  // namespace
