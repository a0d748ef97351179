#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "Feet and Inches to Metric": feet, inches and a listed fraction to metric.
namespace feet_inches_to_metric_cases {

const std::vector<PageCase>& WorkedExamples();
const std::vector<PageCase>& TypedTexts();
const std::vector<PageCase>& RoundedValues();
const std::vector<PageCase>& OutOfRange();
// Choices and list texts that the window never hands over.
const std::vector<PageCase>& OutsideTheWindow();

}  // namespace feet_inches_to_metric_cases
