/*
 * Checks how a Window turns a constant list of ControlSpec records into Qt widgets. It covers
 * placement from twips into pixels, parenting into containers, object and accessible names,
 * captions, tooltips, access keys, fonts, alignment and how each control kind behaves. kControls
 * describes one window with a menu, nested frames, option and button arrays, a picture, lines and
 * several text controls. Every fixture test builds a fresh Window from kWindow, hidden unless the
 * test shows it. The last tests check that unknown names, lookups of the wrong kind and a
 * container listed after its control throw std::invalid_argument.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <limits>
#include <string>

#include "platform/line_widget.h"
#include "platform/picture_widget.h"
#include "platform/window.h"

namespace platform {
namespace {

// Family and point size; the third field of kLargeBold asks for bold, as the Label2 font case
// expects.
constexpr Font kLarge{"MS Sans Serif", 9.75};
constexpr Font kLargeBold{"MS Sans Serif", 9.75, true};
constexpr Font kArial{"Arial", 9.75};

// Order is significant: Backdrop comes first so it lies beneath Frame1, and every container
// precedes the controls inside it, as the last test requires.
constexpr std::array kControls{
    ControlSpec{.name = "Backdrop",
                .kind = Kind::Picture,
                .rect = {1500, 300, 900, 900},
                .stretched = true,
                .picture = ":/no/such/picture.svg"},
    ControlSpec{.name = "Frame1",
                .kind = Kind::Frame,
                .caption = " From:",
                .rect = {1560, 360, 1095, 1560},
                .font = kLarge},
    ControlSpec{.name = "Frame3",
                .kind = Kind::Frame,
                .container = "Frame1",
                .rect = {60, 1200, 900, 300},
                .bordered = false},
    ControlSpec{.name = "ConvertFrom",
                .index = 0,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = "meters",
                .rect = {120, 360, 800, 300}},
    ControlSpec{.name = "ConvertFrom",
                .index = 1,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = "c&m",
                .rect = {120, 720, 800, 300},
                .selected = true},
    ControlSpec{.name = "Label9",
                .kind = Kind::Label,
                .caption = "Fractional Inches",
                .rect = {1627, 2100, 720, 480},
                .align = Align::Center},
    ControlSpec{.name = "Label2",
                .kind = Kind::Label,
                .caption = "to nearest",
                .rect = {120, 2700, 2895, 300},
                .font = kLargeBold,
                .align = Align::Right},
    ControlSpec{.name = "Label11",
                .kind = Kind::Label,
                .caption = "Note: in Arial",
                .rect = {3000, 2700, 2000, 300},
                .font = kArial},
    ControlSpec{.name = "InputValue",
                .kind = Kind::TextBox,
                .rect = {120, 840, 1200, 375},
                .accessibleName = "Metric value"},
    ControlSpec{.name = "OutputValue",
                .kind = Kind::TextBox,
                .rect = {6255, 840, 2400, 375},
                .align = Align::Center},
    ControlSpec{
        .name = "InputFraction", .kind = Kind::DropDownList, .rect = {3000, 2000, 855, 315}},
    ControlSpec{.name = "ScaleName",
                .kind = Kind::ComboBox,
                .rect = {3000, 3100, 1200, 345},
                .accessibleName = "Scale"},
    ControlSpec{.name = "Answer", .kind = Kind::TextArea, .rect = {4500, 3100, 2400, 900}},
    ControlSpec{.name = "BtnConvert",
                .kind = Kind::Button,
                .caption = "&Convert",
                .rect = {6855, 360, 1200, 375},
                .tooltip = "Press to perform the conversion"},
    ControlSpec{.name = "BtnClear",
                .index = 0,
                .kind = Kind::Button,
                .caption = "Clear Number",
                .rect = {120, 1515, 1200, 375},
                .tooltip = "Clears the above entry"},
    ControlSpec{.name = "BtnClear",
                .index = 1,
                .kind = Kind::Button,
                .caption = "Clear",
                .rect = {120, 3000, 1200, 375}},
    ControlSpec{
        .name = "Line6", .kind = Kind::Line, .container = "Frame1", .rect = {30, 1220, 1110, 0}},
    ControlSpec{.name = "Line5",
                .kind = Kind::Line,
                .container = "Frame1",
                .rect = {30, 1235, 1110, 0},
                .lineColor = LineColor::ButtonHighlight},
    ControlSpec{.name = "MnuFile", .kind = Kind::Menu, .caption = "&File"},
    ControlSpec{
        .name = "MnuFileExit", .kind = Kind::MenuItem, .container = "MnuFile", .caption = "E&xit"},
};

// In twips; 9135 / 15 = 609 and 4980 / 15 = 332 pixels, the client size the menu bar test expects.
constexpr int kClientWidth = 9135;
constexpr int kClientHeight = 4980;

constexpr WindowSpec kWindow{.name = "Form1",
                             .caption = "Drubin Converter",
                             .clientWidth = kClientWidth,
                             .clientHeight = kClientHeight,
                             .controls = kControls};

class WindowBuilderTest : public ::testing::Test {
  protected:
    // Built without being shown; only the access key test shows it.
    Window window{kWindow};
};

struct Placement {
    const char* name;
    // Expected pixels, measured from the container's corner rather than the window's.
    QRect pixels;  // within the container
};

class WindowPlacementTest : public WindowBuilderTest,
                            public ::testing::WithParamInterface<Placement> {};

// Twips / 15 to the nearest pixel, relative to the container.
const Placement kPlacements[] = {
    {"Frame1", {104, 24, 73, 104}},      {"Frame3", {4, 80, 60, 20}},
    {"ConvertFrom(1)", {8, 48, 53, 20}}, {"Label9", {108, 140, 48, 32}},
    {"BtnClear(0)", {8, 101, 80, 25}},   {"OutputValue", {417, 56, 160, 25}},
    {"Backdrop", {100, 20, 60, 60}},
};

// Frame3 and ConvertFrom(1) are measured inside Frame1. ConvertFrom(1) at {120, 720, 800, 300}
// becomes 8, 48, 53 (800 / 15 = 53.3) and 20. Label9's 1627 / 15 = 108.47 rounds to 108.
TEST_P(WindowPlacementTest, PlacesTheControlAtItsRectangleInPixels) {
    EXPECT_EQ(window.control(GetParam().name)->geometry(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Controls, WindowPlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parentheses are stripped: ConvertFrom(1) becomes ConvertFrom1.
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

// The top widget carries the window's name, and an array member is named with its index in
// parentheses, as in BtnClear(1).
TEST_F(WindowBuilderTest, NamesEveryWidgetAfterItsControlAndArrayMembersWithTheirIndex) {
    QWidget* top = window.widget();
    EXPECT_EQ(top->objectName(), "Form1");
    EXPECT_EQ(top->findChild<QPushButton*>("BtnClear(1)"), window.buttons("BtnClear").member(1));
    EXPECT_EQ(top->findChild<QRadioButton*>("ConvertFrom(0)"),
              window.options("ConvertFrom").member(0));
    EXPECT_EQ(top->findChild<QLineEdit*>("InputValue"), window.textBox("InputValue"));
    EXPECT_EQ(top->findChild<QComboBox*>("InputFraction"), window.dropDownList("InputFraction"));
}

TEST_F(WindowBuilderTest, PutsControlsIntoTheirContainers) {
    // Frame3 is itself nested, a borderless frame inside Frame1.
    EXPECT_EQ(window.control("ConvertFrom(0)")->parentWidget(), window.control("Frame1"));
    EXPECT_EQ(window.control("Frame3")->parentWidget(), window.control("Frame1"));
}

// The leading space of " From:" must survive; a frame with bordered = false must not be built as a
// QGroupBox.
TEST_F(WindowBuilderTest, FramesWithABorderShowTheirCaptionExactly) {
    auto* frame = qobject_cast<QGroupBox*>(window.control("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), " From:");
    EXPECT_EQ(qobject_cast<QGroupBox*>(window.control("Frame3")), nullptr);
}

// Captions keep their "&", which Qt reads as the access key marker.
TEST_F(WindowBuilderTest, GivesCaptionsTooltipsAndAccessKeys) {
    QPushButton* convert = window.button("BtnConvert");
    EXPECT_EQ(convert->text(), "&Convert");
    EXPECT_EQ(convert->toolTip(), "Press to perform the conversion");
    EXPECT_EQ(window.buttons("BtnClear").member(0)->toolTip(), "Clears the above entry");
    EXPECT_EQ(window.label("Label9")->text(), "Fractional Inches");
    EXPECT_EQ(window.menuItem("MnuFileExit")->text(), "E&xit");
}

// Alt+C must reach the button captioned "&Convert"; the window has to be shown and active for the
// key to arrive.
TEST_F(WindowBuilderTest, AnAccessKeyClicksItsButton) {
    int clicks = 0;
    QObject::connect(window.button("BtnConvert"), &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));

    QTest::keyClick(window.widget(), Qt::Key_C, Qt::AltModifier);

    // An access key presses the button visibly and clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }));
}

struct SpokenName {
    const char* control;
    const char* accessibleName;
};

class AccessibleNameTest : public WindowBuilderTest,
                           public ::testing::WithParamInterface<SpokenName> {};

// Expected order of choice: the layout's accessibleName, else the caption without "&", else the
// control's name.
const SpokenName kSpokenNames[] = {
    {"BtnConvert", "Convert"},       // the caption without "&"
    {"ConvertFrom(1)", "cm"},        // an option's caption
    {"InputValue", "Metric value"},  // a name the layout gives
    {"OutputValue", "OutputValue"},  // else the control's name
    {"InputFraction", "InputFraction"},
    {"BtnClear(0)", "Clear Number"},
    {"ScaleName", "Scale"},
    {"Answer", "Answer"},
};

TEST_P(AccessibleNameTest, NamesTheControlForScreenReaders) {
    EXPECT_EQ(window.control(GetParam().control)->accessibleName(), GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleNameTest, ::testing::ValuesIn(kSpokenNames),
                         [](const auto& info) {
                             std::string name = info.param.control;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

struct FontCase {
    const char* control;
    // Checked through QFontInfo, so this is the family actually matched on the system, not the one
    // requested.
    const char* family;  // what is drawn on this system
    double points;
    bool bold;
};

class ControlFontTest : public WindowBuilderTest, public ::testing::WithParamInterface<FontCase> {};

// Controls with no font get the window default of 8.25 points; ConvertFrom(0) sits inside Frame1
// yet does not inherit Frame1's larger font.
const FontCase kFonts[] = {
    {"Frame1", "Liberation Sans", 9.75, false},          // MS Sans Serif 9.75
    {"ConvertFrom(0)", "Liberation Sans", 8.25, false},  // window default, not the frame's
    {"Label2", "Liberation Sans", 9.75, true},
    {"Label11", "Liberation Sans", 9.75, false},  // Arial
    {"InputValue", "Liberation Sans", 8.25, false},
};

TEST_P(ControlFontTest, UsesTheLayoutFontOrItsSubstitute) {
    // Point size and bold are read from the requested font; only the family is compared as drawn.
    const QFont font = window.control(GetParam().control)->font();
    EXPECT_EQ(QFontInfo(font).family(), GetParam().family);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), GetParam().points);
    EXPECT_EQ(font.bold(), GetParam().bold);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlFontTest, ::testing::ValuesIn(kFonts),
                         [](const auto& info) {
                             std::string name = info.param.control;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

TEST_F(WindowBuilderTest, StartsWithTheLayoutsSelection) {
    EXPECT_FALSE(window.options("ConvertFrom").isSelected(0));
    EXPECT_TRUE(window.options("ConvertFrom").isSelected(1));
}

// maxLength must be lifted to INT_MAX; QLineEdit's default limit of 32767 would cut this
// 100000-character text.
TEST_F(WindowBuilderTest, TextBoxesTakeTextOfAnyLength) {
    QLineEdit* box = window.textBox("InputValue");
    const QString longText(100000, u'7');

    box->setText(longText);

    EXPECT_EQ(box->maxLength(), std::numeric_limits<int>::max());
    EXPECT_EQ(box->text(), longText);
}

// A text box with no align is left-aligned; Align::Center maps to Qt::AlignHCenter.
TEST_F(WindowBuilderTest, InputsAreLeftAlignedAndResultsCentred) {
    EXPECT_TRUE(window.textBox("InputValue")->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(window.textBox("OutputValue")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(window.label("Label9")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(window.label("Label2")->alignment() & Qt::AlignRight);
}

// A plain QComboBox makes its first added item current; here the index must stay -1 until the
// program picks an entry, and a later addItem must not change the current entry.
TEST_F(WindowBuilderTest, ADropDownListShowsNoEntryUntilTheProgramSelectsOne) {
    QComboBox* list = window.dropDownList("InputFraction");
    list->addItem("(none)");
    list->addItems({"1/32", "1/16"});

    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->currentText(), "");

    list->setCurrentIndex(0);
    EXPECT_EQ(list->currentText(), "(none)");
    list->addItem("3/32");
    EXPECT_EQ(list->currentText(), "(none)");
}

TEST_F(WindowBuilderTest, ADropDownListFilledAtOnceAlsoShowsNoEntry) {
    QComboBox* list = window.dropDownList("InputFraction");
    list->addItems({"(none)", "1/32"});

    EXPECT_EQ(list->currentIndex(), -1);
}

// Typing "O" where "OO" is an entry leaves "O", and Enter adds no entry.
TEST_F(WindowBuilderTest, AComboBoxTakesWhatIsTypedAsTyped) {
    // dropDownList also returns ScaleName, a ComboBox kind, which is the editable form.
    QComboBox* box = window.dropDownList("ScaleName");
    box->addItems({"OO", "O"});
    box->clearEditText();
    QTest::keyClicks(box->lineEdit(), "O");
    // Qt completion would turn "O" into "OO", and an editable combo box normally inserts the text
    // on Return; count staying 2 shows neither happened.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);

    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->currentText(), "O");
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->lineEdit()->maxLength(), std::numeric_limits<int>::max());
}

TEST_F(WindowBuilderTest, ATextAreaIsReadOnlyAndTabLeavesIt) {
    auto* area = qobject_cast<QPlainTextEdit*>(window.control("Answer"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isReadOnly());
    // With tabChangesFocus, Tab moves focus out instead of typing a tab into the read-only area.
    EXPECT_TRUE(area->tabChangesFocus());
}

// A parent's children list runs in stacking order, so a lower index lies beneath; Backdrop is
// listed before Frame1 in kControls.
TEST_F(WindowBuilderTest, PicturesLieBeneathTheOtherControlsOfTheirContainer) {
    QWidget* picture = window.control("Backdrop");
    const QObjectList& siblings = picture->parentWidget()->children();
    EXPECT_LT(siblings.indexOf(picture), siblings.indexOf(window.control("Frame1")));
}

// The resource path does not exist; the picture reports none, and grabbing the window still
// renders it.
TEST_F(WindowBuilderTest, AMissingPictureDrawsNothing) {
    auto* picture = dynamic_cast<PictureWidget*>(window.control("Backdrop"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->hasPicture());
    EXPECT_FALSE(window.widget()->grab().isNull());
}

// Line6 {30, 1220, 1110, 0} runs from 30 / 15 = 2, 1220 / 15 = 81.3 → 81 to (30 + 1110) / 15 = 76.
// Its geometry is 75 wide to include both end pixels and 1 high for a zero-height line. A line
// with no colour draws in Dark; ButtonHighlight maps to Light.
TEST_F(WindowBuilderTest, LinesRunFromTheirCornerToTheOtherInTheirColour) {
    auto* shadow = dynamic_cast<LineWidget*>(window.control("Line6"));
    auto* highlight = dynamic_cast<LineWidget*>(window.control("Line5"));
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(shadow->from(), QPoint(2, 81));
    EXPECT_EQ(shadow->to(), QPoint(76, 81));
    EXPECT_EQ(shadow->colour(), QPalette::Dark);
    EXPECT_EQ(highlight->colour(), QPalette::Light);
    EXPECT_EQ(shadow->geometry(), QRect(2, 81, 75, 1));
}

// BtnConvert at twips {6855, 360} is 457, 24 in the client area, which begins below the menu bar.
// The window is therefore 609 × 332 plus the menu bar's height.
TEST_F(WindowBuilderTest, TheMenuBarSitsAboveTheClientArea) {
    auto* menuBar = window.widget()->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    const int menuHeight = menuBar->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(window.control("BtnConvert")->mapTo(window.widget(), QPoint(0, 0)),
              QPoint(457, 24 + menuHeight));
    EXPECT_EQ(window.widget()->size(), QSize(609, 332 + menuHeight));
}

// The layout gives no shortcut, so none is set; the item does only what is connected to it.
TEST_F(WindowBuilderTest, AMenuItemRunsWhatIsConnectedToIt) {
    int triggered = 0;
    QObject::connect(window.menuItem("MnuFileExit"), &QAction::triggered,
                     [&triggered] { ++triggered; });

    window.menuItem("MnuFileExit")->trigger();

    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(window.menuItem("MnuFileExit")->shortcut().isEmpty());
}

TEST_F(WindowBuilderTest, TheWindowHasAFixedSizeAndNoMaximizeButton) {
    QWidget* top = window.widget();
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(top->windowTitle(), "Drubin Converter");
}

// A name that exists with the wrong kind throws too: BtnConvert is a button, not a text box or an
// array; Frame1 is neither a label nor an index tab; MnuFile is a menu, not a menu item.
TEST_F(WindowBuilderTest, ANameTheLayoutDoesNotHaveIsAFault) {
    EXPECT_THROW(window.control("NoSuchControl"), std::invalid_argument);
    EXPECT_THROW(window.textBox("BtnConvert"), std::invalid_argument);
    EXPECT_THROW(window.label("Frame1"), std::invalid_argument);
    EXPECT_THROW(window.menuItem("MnuFile"), std::invalid_argument);
    EXPECT_THROW(window.buttons("BtnConvert"), std::invalid_argument);
    EXPECT_THROW(window.indexTab("Frame1"), std::invalid_argument);
}

// Label1 names Frame9 as its container, but Frame9 comes later in the list, so building must throw
// instead of parenting to a widget not yet made.
TEST(WindowBuilderFaultTest, AContainerThatIsNotBeforeItsControlIsAFault) {
    static constexpr std::array kControls{
        ControlSpec{.name = "Label1", .kind = Kind::Label, .container = "Frame9"},
        ControlSpec{.name = "Frame9", .kind = Kind::Frame},
    };
    constexpr WindowSpec kBroken{.name = "Broken", .controls = kControls};

    EXPECT_THROW(Window{kBroken}, std::invalid_argument);
}

}  // namespace
}  // namespace platform
