/*
 * Runs the shared PageConversion test over each full-size-to-scale case table, giving each table
 * its own instantiation prefix so a failure names its table.
 */
#include <gtest/gtest.h>

#include "tests/cases/full_size_to_scale_cases.h"
#include "tests/pages/page_conversion.h"

namespace {

using namespace full_size_to_scale_cases;

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PageConversion, ::testing::ValuesIn(WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(EdgeCases, PageConversion, ::testing::ValuesIn(EdgeCases()), RowName());
INSTANTIATE_TEST_SUITE_P(CustomRatios, PageConversion, ::testing::ValuesIn(CustomRatios()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(NegativeLengths, PageConversion, ::testing::ValuesIn(NegativeLengths()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(OutOfRange, PageConversion, ::testing::ValuesIn(OutOfRange()), RowName());

}  // namespace
