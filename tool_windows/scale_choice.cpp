#include "tool_windows/scale_choice.h"

#include <QComboBox>
#include <algorithm>
#include <string>

#include "platform/qt_text.h"

namespace tool_windows {
namespace {

constexpr std::string_view kFirstChoice = "HO";

std::string Meaning(const ScaleNameReading& scale, std::string_view typed) {
    if (!scale.problem.empty()) {
        return "scale \"" + std::string(typed) + "\": " + scale.problem;
    }
    if (scale.name.empty()) {
        return RatioText(scale.ratio);
    }
    const auto scales = NamedScales();
    const auto row = std::find_if(scales.begin(), scales.end(), [&scale](const NamedScale& named) {
        return named.name == scale.name;
    });
    std::string meaning = std::string(scale.name) + " is " + RatioText(scale.ratio);
    if (row != scales.end() && !row->standard.empty()) {
        meaning.append(", ").append(row->standard);
    }
    return meaning;
}

}  // namespace

void FillScaleChoices(QComboBox& box) {
    for (const NamedScale& scale : NamedScales()) {
        box.addItem(platform::ToQString(scale.name));
    }
    box.setCurrentText(platform::ToQString(kFirstChoice));
}

ScaleChoice ReadScaleChoice(const QComboBox& box) {
    const std::string typed = platform::ToStdString(box.currentText());
    ScaleChoice choice{ReadScaleName(typed), {}};
    choice.meaning = platform::ToQString(Meaning(choice.reading, typed));
    return choice;
}

}  // namespace tool_windows
