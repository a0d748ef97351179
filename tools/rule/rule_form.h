#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/rule/rule_sheet.h"

// The scale rule as the tools' forms choose it, in the window and in the
// browser: the scale as typed and the Index of the option chosen in each
// group, in the order the forms offer them.
struct RuleForm {
    std::string_view scale;  // a name or 1:R, as typed
    int units = 0;           // scale feet, scale metres
    int paper = 0;           // A4, Letter
    int orientation = 0;     // portrait, landscape
};

// What the scale is (see ScaleMeaning) and its sheet; no sheet for a scale
// that names none.
struct RuleFormSheet {
    std::string meaning;
    std::optional<RuleSheet> sheet;
};

RuleFormSheet SheetOfForm(const RuleForm& form);
