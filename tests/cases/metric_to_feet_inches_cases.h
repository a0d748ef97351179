#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "Metric to Feet and Inches": a metric length read off a ruler.
namespace metric_to_feet_inches_cases {

const std::vector<PageCase>& WorkedExamples();
const std::vector<PageCase>& TypedTexts();
const std::vector<PageCase>& TwelveInchesAtEveryPrecision();
const std::vector<PageCase>& NegativeLengths();
const std::vector<PageCase>& LargeLengths();

}  // namespace metric_to_feet_inches_cases
