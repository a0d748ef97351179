/*
 * Widget helpers of PageTest that act on a page's controls by their names. Open shows the window,
 * clicks the page's tab and asserts that the tab has switched. EnterCase reads the page's
 * descriptor through ConverterPages and fills the page in a user's order: options first, then each
 * typed text, either typed into a box or picked from the fraction list. ExpectShown reads each
 * control named by the case, taking the current text of a list or the text of a box. IsList
 * decides between the two from the descriptor.
 */
#include "tests/pages/page_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "engine/scale_tables.h"
#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "platform/qt_text.h"

namespace {

// The first TextBox entry with this control name decides the answer. A control with no entry
// counts as a box, so it is typed into and read with Text.
bool IsList(const PageDescriptor& page, std::string_view control) {
    for (const TextBox& text : page.convert.texts) {
        if (text.control == control) {
            return text.source == TextSource::ListEntry;
        }
    }
    return false;
}

}  // namespace

void PageTest::Open(int page) {
    ShowActive();
    ClickTab(page);
    // The page number passed in is the index of the tab, checked against vsIndexTab1.
    ASSERT_EQ(window().indexTab("vsIndexTab1").currentIndex(), page);
}

void PageTest::PickFraction(std::string_view entry) {
    auto* list = Find<QComboBox>("InputFraction");
    // An empty entry becomes index -1, which leaves the list with no selection. Any other text
    // that findText cannot find also yields -1 and fails the assertion.
    const int position = entry.empty() ? -1 : list->findText(platform::ToQString(entry));
    ASSERT_TRUE(entry.empty() || position >= 0) << "no entry " << entry;
    list->setCurrentIndex(position);
}

QString PageTest::Caption(std::string_view label) const {
    return Find<QLabel>(label)->text();
}

int PageTest::SelectedScaleCount(std::string_view array) {
    int selected = 0;
    // Goes through every member from index 0 up to and including the custom scale index.
    for (int index = 0; index <= kCustomScaleIndex; ++index) {
        selected += IsSelected(array, index) ? 1 : 0;
    }
    return selected;
}

void PageTest::PressEnterIn(std::string_view box) {
    QLineEdit* edit = Box(box);
    // The box takes the focus the way a mouse click gives it before the key is sent, so any
    // handler that checks the focus sees a box the user is in.
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_Return);
}

void PageTest::EnterCase(const PageCase& row) {
    const PageDescriptor& page = *ConverterPages()[static_cast<std::size_t>(row.page)];
    Open(row.page);
    // Options are clicked before any text is entered, as a user sets the page up before typing.
    for (const auto& [array, index] : row.clicks) {
        ClickOption(array, index);
    }
    for (const auto& [control, text] : row.typed) {
        // A control the descriptor lists as a list entry is picked by its text; every other
        // control is typed into.
        if (IsList(page, control)) {
            PickFraction(text);
        } else {
            Type(control, QString::fromStdString(text));
        }
    }
}

void PageTest::ExpectShown(const PageCase& row) {
    const PageDescriptor& page = *ConverterPages()[static_cast<std::size_t>(row.page)];
    for (const auto& [control, text] : row.shown) {
        const QString shown =
            IsList(page, control) ? Find<QComboBox>(control)->currentText() : Text(control);
        // The control name is streamed with a failing expectation, so the message says which box
        // differs.
        EXPECT_EQ(shown.toStdString(), text) << control;
    }
}
