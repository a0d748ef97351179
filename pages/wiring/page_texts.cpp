#include "pages/wiring/page_texts.h"

#include <QComboBox>
#include <QLineEdit>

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
        // A list with no entry selected has the empty text.
        texts.push_back(
            platform::ToStdString(control.box ? control.box->text() : control.list->currentText()));
    }
    return texts;
}

void PageTexts::write(const std::vector<std::string>& texts) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QLineEdit* box = controls_[i].box;
        if (!box) {
            continue;
        }
        const QString shown = platform::ToQString(texts.at(i));
        // setText would also move the cursor and drop the undo history of an unchanged box.
        if (box->text() == shown) {
            continue;
        }
        box->setText(shown);
        // A text longer than its box shows its beginning, the largest unit, rather
        // than a tail that reads as a smaller number.
        box->setCursorPosition(0);
    }
}
