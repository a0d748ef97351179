#pragma once

#include <optional>
#include <string>

#include "tools/rule/rule_sheet.h"

// The sheet as a one-page PDF document of the paper's size: drawn by cairo,
// or, in a build without cairo, written with the texts in a standard PDF font.
// None when cairo fails.
std::optional<std::string> SheetPdf(const RuleSheet& sheet);
