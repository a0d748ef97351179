#pragma once

#include <QString>

#include "engine/named_scales.h"

class QComboBox;

namespace tool_windows {

// A scale box of the tool windows: the named scales to pick from, or a ratio
// 1:R typed in; `start` to begin with.
void FillScaleChoices(QComboBox& box, std::string_view start);

// The scale the box names, read as the command line reads it, and a line that
// says what it is ("HO is 1:87.1, NMRA S-1.2") or why it names no scale.
struct ScaleChoice {
    ScaleNameReading reading;
    QString meaning;
};

ScaleChoice ReadScaleChoice(const QComboBox& box);

}  // namespace tool_windows
