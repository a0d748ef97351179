/*
 * Runs the metric-to-feet-and-inches page's case tables through the shared PageArithmetic test,
 * one instantiation per table: worked examples, typed texts, twelve inches at every precision,
 * negative lengths and large lengths.
 */
#include <gtest/gtest.h>

#include "tests/cases/metric_to_feet_inches_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace metric_to_feet_inches_cases;

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PageArithmetic, ::testing::ValuesIn(WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(TypedTexts, PageArithmetic, ::testing::ValuesIn(TypedTexts()), RowName());
INSTANTIATE_TEST_SUITE_P(TwelveInchesIsOneFoot, PageArithmetic,
                         ::testing::ValuesIn(TwelveInchesAtEveryPrecision()), RowName());
INSTANTIATE_TEST_SUITE_P(NegativeLengths, PageArithmetic, ::testing::ValuesIn(NegativeLengths()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(LargeLengths, PageArithmetic, ::testing::ValuesIn(LargeLengths()),
                         RowName());

}  // namespace
