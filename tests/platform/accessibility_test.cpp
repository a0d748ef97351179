// What a screen reader learns about the controls of a layout through Qt's
// accessibility interfaces, the ones AT-SPI reads on Linux.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "platform/label_caption.h"
#include "platform/window.h"

namespace platform {
namespace {

// Frame1 holds a three-member "Unit" option array, with member 1 selected at start. Member 0's
// caption carries an access key "&", member 1's a leading blank, and member 2 a name of its own.
// The label, the empty label, the picture and the borderless frame test which controls get a
// spoken name.
constexpr std::array kControls{
    ControlSpec{
        .name = "Frame1", .kind = Kind::Frame, .caption = " From:", .rect = {120, 120, 2000, 1500}},
    ControlSpec{.name = "Unit",
                .index = 0,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = "&meters",
                .rect = {120, 300, 1200, 300}},
    ControlSpec{.name = "Unit",
                .index = 1,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = " inches",
                .rect = {120, 660, 1200, 300},
                .selected = true},
    ControlSpec{.name = "Unit",
                .index = 2,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = "1:",
                .rect = {120, 1020, 1200, 300},
                .accessibleName = "Custom scale"},
    ControlSpec{
        .name = "Note", .kind = Kind::Label, .caption = "Pounds", .rect = {2400, 120, 1200, 300}},
    ControlSpec{.name = "Empty", .kind = Kind::Label, .rect = {2400, 480, 1200, 300}},
    ControlSpec{.name = "Photo", .kind = Kind::Picture, .rect = {2400, 840, 600, 600}},
    ControlSpec{
        .name = "Group", .kind = Kind::Frame, .rect = {2400, 1500, 600, 600}, .bordered = false},
};

constexpr WindowSpec kWindow{.name = "SpokenWindow",
                             .caption = "Spoken",
                             .clientWidth = 4000,
                             .clientHeight = 2400,
                             .controls = kControls};

// With no title bar and no caption, the layout's accessibleName is the only source of the window's
// spoken name.
constexpr WindowSpec kUntitled{.name = "Untitled",
                               .clientWidth = 4000,
                               .clientHeight = 2400,
                               .titleBar = false,
                               .accessibleName = "Loading the program"};

class AccessibilityTest : public ::testing::Test {
  protected:
    // kSpoken passes array members as "Unit(0)" and the like, so each name it holds must be one
    // that window.control resolves.
    QAccessibleInterface* spoken(const char* name) {
        return QAccessible::queryAccessibleInterface(window.control(name));
    }

    Window window{kWindow};
};

TEST_F(AccessibilityTest, AnOptionIsARadioButtonWithItsCheckedState) {
    // Member 1 is the one the layout selects, so it alone must report checked, while all three are
    // checkable.
    for (int index = 0; index <= 2; ++index) {
        QAccessibleInterface* option =
            QAccessible::queryAccessibleInterface(window.options("Unit").member(index));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->role(), QAccessible::RadioButton) << index;
        EXPECT_TRUE(option->state().checkable) << index;
        EXPECT_EQ(option->state().checked, index == 1) << index;
    }
}

// The program deselects options that Qt would keep: the state must follow.
TEST_F(AccessibilityTest, TheCheckedStateFollowsSelectionAndDeselectionFromCode) {
    OptionArray& units = window.options("Unit");
    // Both interfaces are fetched before the changes, so the test sees whether interfaces already
    // handed out report the new state.
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(units.member(0));
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(units.member(1));

    units.select(0);
    EXPECT_TRUE(first->state().checked);
    EXPECT_FALSE(second->state().checked);

    // After the deselect no member of Frame1 is checked.
    units.deselect(0);
    EXPECT_FALSE(first->state().checked);
}

TEST_F(AccessibilityTest, PressingAnOptionClicksIt) {
    std::vector<int> clicks;
    // Each handler call is recorded, to show that the press action goes through the same click
    // path as a mouse click.
    window.options("Unit").onClick([&clicks](int index) { clicks.push_back(index); });
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(window.options("Unit").member(2))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The press must select member 2 and run the handler exactly once with index 2.
    actions->doAction(QAccessibleActionInterface::pressAction());

    EXPECT_TRUE(window.options("Unit").isSelected(2));
    EXPECT_EQ(clicks, std::vector<int>{2});
}

struct SpokenCase {
    const char* control;
    const char* name;
};

class SpokenNameTest : public AccessibilityTest,
                       public ::testing::WithParamInterface<SpokenCase> {};

const SpokenCase kSpoken[] = {
    {"Unit(0)", "meters"},        // without the access key's "&"
    {"Unit(1)", "inches"},        // without the leading blank
    {"Unit(2)", "Custom scale"},  // the name the layout gives
    {"Frame1", "From:"},         {"Note", "Pounds"},
};

TEST_P(SpokenNameTest, ReadsTheNameOfTheControl) {
    QAccessibleInterface* control = spoken(GetParam().control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), GetParam().name);
}

// Test names may hold only letters, digits and underscores, so the parentheses are stripped and
// "Unit(0)" becomes "Unit0".
INSTANTIATE_TEST_SUITE_P(Controls, SpokenNameTest, ::testing::ValuesIn(kSpoken),
                         [](const auto& info) {
                             std::string name = info.param.control;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

// Nothing the layout did not name is called after the control's name.
TEST_F(AccessibilityTest, PicturesContainersAndEmptyLabelsCarryNoNameOfTheirOwn) {
    for (const char* name : {"Photo", "Group", "Empty"}) {
        // The widget's own accessibleName property is read here, not the interface's Name text.
        EXPECT_TRUE(window.control(name)->accessibleName().isEmpty()) << name;
    }
}

TEST_F(AccessibilityTest, ALabelIsSpokenWithItsNewCaption) {
    // The caption changes through SetLabelCaption. Both the label's text and the interface's Name
    // must then give the new caption.
    SetLabelCaption(window.label("Note"), "Kilograms");

    EXPECT_EQ(window.label("Note")->text(), "Kilograms");
    EXPECT_EQ(spoken("Note")->text(QAccessible::Name), "Kilograms");
}

TEST_F(AccessibilityTest, AWindowIsAWindowNamedByItsCaption) {
    // window.widget() is the top-level widget, and its spoken name comes from the caption
    // "Spoken".
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.widget());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(top->text(QAccessible::Name), "Spoken");
}

TEST(UntitledWindowTest, AWindowWithoutTitleBarIsNamedByItsLayout) {
    Window window(kUntitled);
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.widget());
    ASSERT_NE(top, nullptr);
    // The spoken name comes from kUntitled's accessibleName, the only name that layout has.
    EXPECT_EQ(top->text(QAccessible::Name), "Loading the program");
}

}  // namespace
}  // namespace platform
