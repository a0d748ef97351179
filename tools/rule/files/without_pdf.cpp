#include "tools/rule/files/pdf_file.h"

// A build without cairo (the browser's) writes no PDF.
std::optional<std::string> SheetPdf(const RuleSheet&) {
    return std::nullopt;
}
