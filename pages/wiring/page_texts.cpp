#include "pages/wiring/page_texts.h"

#include <QComboBox>
#include <QLineEdit>

#include "language/translation.h"
#include "platform/qt_text.h"

PageTexts::PageTexts(const platform::Window& form1, std::span<const TextBox> texts) {
    for (const TextBox& text : texts) {
        if (text.source == TextSource::ListEntry) {
            controls_.push_back({nullptr, form1.dropDownList(text.control)});
        } else {
            controls_.push_back({form1.textBox(text.control), nullptr});
        }
    }
}

std::vector<std::string> PageTexts::read() const {
    std::vector<std::string> texts;
    texts.reserve(controls_.size());
    for (const Control& control : controls_) {
        // A list's entries are shown in the reader's language and read as
        // the program's own; one with no entry selected has the empty text.
        texts.push_back(control.box
                            ? ReadDecimalMark(platform::ToStdString(control.box->text()))
                            : platform::ToStdString(control.list->currentData().toString()));
    }
    return texts;
}

void PageTexts::write(const std::vector<std::string>& texts) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QLineEdit* box = controls_[i].box;
        if (!box) {
            continue;
        }
        // setText would also move the cursor and drop the undo history of an
        // unchanged box; a value typed with a decimal comma stays as typed.
        if (ReadDecimalMark(platform::ToStdString(box->text())) == texts.at(i)) {
            continue;
        }
        box->setText(platform::ToQString(texts.at(i)));
        // A text longer than its box shows its beginning, the largest unit, rather
        // than a tail that reads as a smaller number.
        box->setCursorPosition(0);
    }
}
