#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "Scale to Another Scale": a model length at one scale at another.
namespace scale_to_scale_cases {

const std::vector<PageCase>& WorkedExamples();
const std::vector<PageCase>& EdgeCases();
const std::vector<PageCase>& CustomRatios();
const std::vector<PageCase>& NegativeLengths();
const std::vector<PageCase>& OutOfRange();

}  // namespace scale_to_scale_cases
