#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "Temperature": Celsius to Fahrenheit and back, to 0.1 degree.
namespace temperature_cases {

const std::vector<PageCase>& WorkedExamples();
const std::vector<PageCase>& EdgeCases();

}  // namespace temperature_cases
