/*
 * Runs the scale-to-full-size page's tables of worked examples, metric floors, edge cases, custom
 * ratios and out-of-range entries through PageArithmetic, which applies ExpectConversion to each
 * row.
 */
#include <gtest/gtest.h>

#include "tests/cases/scale_to_full_size_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace scale_to_full_size_cases;

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PageArithmetic, ::testing::ValuesIn(WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(MetricFloors, PageArithmetic, ::testing::ValuesIn(MetricFloors()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(EdgeCases, PageArithmetic, ::testing::ValuesIn(EdgeCases()), RowName());
INSTANTIATE_TEST_SUITE_P(CustomRatios, PageArithmetic, ::testing::ValuesIn(CustomRatios()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(OutOfRange, PageArithmetic, ::testing::ValuesIn(OutOfRange()), RowName());

}  // namespace
