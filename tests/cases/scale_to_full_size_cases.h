#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "Model RR Scale to 1:1": a model length to the full-size length it stands for.
namespace scale_to_full_size_cases {

const std::vector<PageCase>& WorkedExamples();
const std::vector<PageCase>& MetricFloors();
const std::vector<PageCase>& EdgeCases();
const std::vector<PageCase>& CustomRatios();
const std::vector<PageCase>& OutOfRange();

}  // namespace scale_to_full_size_cases
