#include "pages/convert_action.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/qt_text.h"

void PageTexts::add(const platform::Window& form1, std::string_view control, TextSource source) {
    if (source == TextSource::ListEntry) {
        controls_.push_back({nullptr, form1.dropDownList(control)});
    } else {
        controls_.push_back({form1.textBox(control), nullptr});
    }
}

std::string PageTexts::read(std::size_t position) const {
    const Control& control = controls_.at(position);
    // A list with no entry selected has the empty text.
    return platform::ToStdString(control.box ? control.box->text() : control.list->currentText());
}

void PageTexts::write(std::size_t position, const std::string& text) const {
    QLineEdit* box = controls_.at(position).box;
    if (!box) {
        return;
    }
    const QString shown = platform::ToQString(text);
    // setText would also move the cursor and drop the undo history of an unchanged box.
    if (box->text() == shown) {
        return;
    }
    box->setText(shown);
    // A text longer than its box shows its beginning, the largest unit, rather
    // than a tail that reads as a smaller number.
    box->setCursorPosition(0);
}

QWidget* FocusAfterConvert(platform::Window& form1, int focusToClearOf) {
    if (focusToClearOf == kFocusStays) {
        return nullptr;
    }
    return form1.buttons("BtnClear").member(focusToClearOf);
}
