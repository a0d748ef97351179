/*
 * Fills a tool window's scale box with the named scales and reads back what the box names,
 * together with a line that says what that is.
 */
#include "tool_windows/scale_choice.h"

#include <QComboBox>
#include <string>

#include "platform/qt_text.h"

namespace tool_windows {

// The names go in the order NamedScales gives them; `start` is set as the edit text, so it need
// not be one of them.
void FillScaleChoices(QComboBox& box, std::string_view start) {
    for (const NamedScale& scale : NamedScales()) {
        box.addItem(platform::ToQString(scale.name));
    }
    box.setCurrentText(platform::ToQString(start));
}

ScaleChoice ReadScaleChoice(const QComboBox& box) {
    const std::string typed = platform::ToStdString(box.currentText());
    // The meaning is worded from both the reading and the typed text, so a refusal can quote what
    // was typed.
    ScaleChoice choice{ReadScaleName(typed), {}};
    choice.meaning = platform::ToQString(ScaleMeaning(choice.reading, typed));
    return choice;
}

}  // namespace tool_windows
