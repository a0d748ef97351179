#pragma once

#include <optional>
#include <string>

#include "forms/figure.h"

// A figure as a one-page PDF document of its sheet's size: drawn by cairo,
// or, in a build without cairo, written with the texts in a standard PDF font.
// None when cairo fails.
std::optional<std::string> SheetPdf(const Figure& sheet);
