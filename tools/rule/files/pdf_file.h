#pragma once

#include <optional>
#include <string>

#include "tools/rule/rule_sheet.h"

// The sheet as a one-page PDF document of the paper's size, drawn by cairo;
// none when cairo fails, and in a build without cairo.
std::optional<std::string> SheetPdf(const RuleSheet& sheet);
