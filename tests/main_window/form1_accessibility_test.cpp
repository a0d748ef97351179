// Form1 as a screen reader sees it through Qt's accessibility interfaces:
// every option a radio button, every box named for what it holds, no two
// controls of a page that take the focus under one name, and names for the
// pages and the menus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <map>
#include <string>
#include <vector>

#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "tests/main_window/form1_fixture.h"
#include "tools/tool_list.h"

namespace {

// Asks Qt for the object's accessible interface and returns its Name text. When Qt gives no
// interface the result is an empty string, so callers can compare it or test it for emptiness
// without touching a null pointer.
std::string Spoken(QObject* control) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    return spoken ? spoken->text(QAccessible::Name).toStdString() : std::string();
}

using Form1AccessibilityTest = Form1Fixture;

TEST_F(Form1AccessibilityTest, EveryOptionIsARadioButtonThatShowsWhetherItIsSelected) {
    // Pages are made only when first shown or looked up, so without this findChildren would see
    // only the controls of pages already made.
    MakeEveryPage(window());
    const QList<QRadioButton*> options = window().widget()->findChildren<QRadioButton*>();
    // Keeps the loop from passing with nothing to check.
    ASSERT_FALSE(options.isEmpty());
    for (QRadioButton* option : options) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::RadioButton) << option->objectName().toStdString();
        // The object name is streamed into each failure so the offending option can be told apart.
        EXPECT_EQ(spoken->state().checked, option->isChecked())
            << option->objectName().toStdString();
    }
}

// The scale pages deselect options from code; the state follows.
TEST_F(Form1AccessibilityTest, ADeselectedScaleIsSpokenAsNotSelected) {
    ShowActive();
    ClickTab(kFullSizeToScaleTab);
    // Page entry selects ToScale(7); after option 3 is clicked, 7 must be reported unchecked even
    // though no click touched it.
    ClickOption("ToScale", 3);

    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find("ToScale(7)"))->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Find("ToScale(3)"))->state().checked);
}

TEST_F(Form1AccessibilityTest, PressingAScaleThroughItsActionRunsItsHandler) {
    ShowActive();
    ClickTab(kFullSizeToScaleTab);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(Find("ToScale(2)"))->actionInterface();
    ASSERT_NE(actions, nullptr);

    // The press goes through Qt's accessibility layer, not a mouse event, yet must reach the same
    // handler: that handler stores 2 in ToScaleChoice, deselects the start scale 7 and moves focus
    // to Input3.
    actions->doAction(QAccessibleActionInterface::pressAction());

    EXPECT_EQ(state.ToScaleChoice, 2);
    EXPECT_FALSE(IsSelected("ToScale", 7));
    EXPECT_EQ(FocusName(), "Input3");
}

// One expected spoken name for the control with the given objectName.
struct NameRow {
    const char* control;
    const char* spoken;
};

// A name appears twice here only for controls on different pages, such as CustomScale and
// CustomScale2, because the focus test below forbids a repeat within one page.
const NameRow kBoxNames[] = {
    {"InputValue", "Metric length"},
    {"OutputValue", "Feet and inches result"},
    {"InputFeet", "Feet"},
    {"InputInches", "Inches"},
    {"InputFraction", "Fractional inches"},
    {"OutputValue2", "Metric result"},
    {"Input3", "Full-size length"},
    {"CustomScale", "Custom scale ratio"},
    {"OutputValue3", "Model scale result"},
    {"Input5", "Model length"},
    {"CustomScale2", "Custom scale ratio"},
    {"OutputValue5", "Full-size result"},
    {"InputTemp", "Temperature"},
    {"OutputValue4", "Temperature result"},
    {"LargeMass", "Pounds or kilograms"},
    {"SmallMass", "Ounces or grams"},
    {"OutputValue6", "Weight result"},
    {"Input6", "Model length"},
    {"CustomScaleFrom", "From custom scale ratio"},
    {"CustomScaleTo", "To custom scale ratio"},
    {"OutputValue7", "Scale to scale result"},
    // Options whose captions appear twice on a page, and the custom "1:".
    {"OutUnits2(2)", "Result in inches"},
    {"OutUnits(5)", "Result in mm"},
    {"ToScale(11)", "Custom scale"},
    {"ConvertFromScale(2)", "From 1:87.1"},
    {"ConvertToScale(2)", "To 1:87.1"},
    {"ConvertToScale(11)", "To custom scale"},
};

class BoxNameTest : public Form1Fixture, public ::testing::WithParamInterface<NameRow> {};

TEST_P(BoxNameTest, SaysWhatTheControlHolds) {
    // Find makes the control's page if needed, so no page has to be shown first.
    EXPECT_EQ(Spoken(Find(GetParam().control)), GetParam().spoken);
}

// gtest test names allow only letters, digits and underscores, so the parentheses of an array
// member are dropped: "ToScale(11)" becomes "ToScale11".
INSTANTIATE_TEST_SUITE_P(Form1, BoxNameTest, ::testing::ValuesIn(kBoxNames), [](const auto& info) {
    std::string name = info.param.control;
    std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
    return name;
});

TEST_F(Form1AccessibilityTest, NoTwoControlsOfAPageThatTakeTheFocusShareAName) {
    MakeEveryPage(window());
    platform::IndexTab& tabs = window().indexTab("vsIndexTab1");
    for (int index = 0; index < tabs.count(); ++index) {
        QWidget* page = tabs.page(index);
        // Maps each spoken name to the objectName that first used it; emplace returns added as
        // false on a repeat and points at the earlier control, which the failure message names.
        std::map<std::string, std::string> named;  // spoken name -> control
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Controls that can never take focus are skipped, and so are unnamed ones, which a
            // failure message could not identify.
            if (control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty()) {
                continue;
            }
            const std::string spoken = Spoken(control);
            const std::string name = control->objectName().toStdString();
            // Every focusable named control must have a non-empty spoken name as well as a unique
            // one.
            EXPECT_FALSE(spoken.empty()) << name;
            const auto [earlier, added] = named.emplace(spoken, name);
            EXPECT_TRUE(added) << name << " and " << earlier->second << " are both \"" << spoken
                               << "\"";
        }
    }
}

TEST_F(Form1AccessibilityTest, EachPageIsNamedAfterItsTab) {
    platform::IndexTab& tabs = window().indexTab("vsIndexTab1");
    // Pages are read whether or not they have been made or shown; each page's name must equal its
    // tab caption exactly.
    for (int index = 0; index < tabs.count(); ++index) {
        EXPECT_EQ(Spoken(tabs.page(index)), tabs.widget()->tabText(index).toStdString());
    }
}

// Expected accessible names for one QMenu, found by objectName, and for its entries in order.
struct MenuRow {
    const char* menu;
    const char* spoken;
    std::vector<std::string> entries;
};

// Each tool of the list is spoken as its menu entry reads, without its access key.
std::vector<std::string> ToolMenuEntries() {
    std::vector<std::string> entries;
    for (const ToolDescription* tool : Tools()) {
        std::string entry(tool->menu);
        // Removes the access-key marker, so a caption written "&Rule" is expected as "Rule".
        std::erase(entry, '&');
        entries.push_back(std::move(entry));
    }
    return entries;
}

// ToolMenuEntries runs while this table is initialized, before any test or fixture exists, so the
// Tools row follows the tool list instead of a fixed copy.
const MenuRow kMenus[] = {
    {"MnuFile", "File", {"Exit"}},
    {"MnuTools", "Tools", ToolMenuEntries()},
    {"MnuHelp", "Help", {"About this Drubin Converter..."}},
};

class MenuNameTest : public Form1Fixture, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MenuNameTest, TheMenuAndItsEntriesAreNamedWithoutAccessKeys) {
    QAccessibleInterface* menu =
        QAccessible::queryAccessibleInterface(Find<QMenu>(GetParam().menu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), GetParam().spoken);
    const std::vector<std::string>& entries = GetParam().entries;
    // Checked with ASSERT so the loop below never asks for a child index the menu lacks.
    ASSERT_EQ(menu->childCount(), static_cast<int>(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(menu->child(static_cast<int>(k))->text(QAccessible::Name).toStdString(),
                  entries[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, MenuNameTest, ::testing::ValuesIn(kMenus),
                         [](const auto& info) { return std::string(info.param.menu); });

TEST_F(Form1AccessibilityTest, ARelabelledLabelIsSpokenAsItNowReads) {
    ShowActive();
    ClickTab(kWeightTab);
    // Option 1 of Mass relabels the weight page's labels; their spoken names must follow the new
    // captions, not the ones set at load.
    ClickOption("Mass", 1);

    EXPECT_EQ(Spoken(Find("PoundsKilograms")), "Kilograms");
    EXPECT_EQ(Spoken(Find("OuncesGrams")), "Grams");
    // NearestMass is compared with its own current text, so this checks only that its name follows
    // the caption, not the caption's wording.
    EXPECT_EQ(Spoken(Find("NearestMass")), Find<QLabel>("NearestMass")->text().toStdString());
}

TEST_F(Form1AccessibilityTest, TheWindowIsAWindowNamedByItsCaption) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(window().widget());
    // The top-level widget must be reported as a window whose name is the caption.
    EXPECT_EQ(spoken->role(), QAccessible::Window);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Drubin Converter");
}

}  // namespace
