#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "1:1 to Model RR Scale": a full-size length on a model.
namespace full_size_to_scale_cases {

const std::vector<PageCase>& WorkedExamples();
const std::vector<PageCase>& EdgeCases();
const std::vector<PageCase>& CustomRatios();
const std::vector<PageCase>& NegativeLengths();
const std::vector<PageCase>& OutOfRange();

}  // namespace full_size_to_scale_cases
