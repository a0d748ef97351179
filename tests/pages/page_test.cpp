#include "tests/pages/page_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "engine/scale_tables.h"
#include "platform/index_tab.h"
#include "platform/qt_text.h"

void PageTest::Open(int page) {
    ShowActive();
    ClickTab(page);
    ASSERT_EQ(window().indexTab("vsIndexTab1").currentIndex(), page);
}

void PageTest::PickFraction(std::string_view entry) {
    auto* list = Find<QComboBox>("InputFraction");
    const int position = entry.empty() ? -1 : list->findText(platform::ToQString(entry));
    ASSERT_TRUE(entry.empty() || position >= 0) << "no entry " << entry;
    list->setCurrentIndex(position);
}

QString PageTest::Caption(std::string_view label) const {
    return Find<QLabel>(label)->text();
}

int PageTest::SelectedScaleCount(std::string_view array) {
    int selected = 0;
    for (int index = 0; index <= kCustomScaleIndex; ++index) {
        selected += IsSelected(array, index) ? 1 : 0;
    }
    return selected;
}

void PageTest::PressEnterIn(std::string_view box) {
    QLineEdit* edit = Box(box);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_Return);
}
