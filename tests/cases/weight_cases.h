#pragma once

#include <vector>

#include "tests/cases/page_case.h"

// "Weight": pounds and ounces to kilograms and grams, and back.
namespace weight_cases {

const std::vector<PageCase>& PoundsToKilograms();
const std::vector<PageCase>& KilogramsToPounds();
const std::vector<PageCase>& NegativeWeights();
const std::vector<PageCase>& OutOfRange();
// A direction choice that the window never hands over.
const std::vector<PageCase>& OutsideTheWindow();

}  // namespace weight_cases
