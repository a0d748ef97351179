// The C library's numeric locale must not reach any page: under a locale that
// writes "3,5" every page still reads "3.5" and writes its usual texts.
#include <clocale>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/cases/feet_inches_to_metric_cases.h"
#include "tests/cases/full_size_to_scale_cases.h"
#include "tests/cases/metric_to_feet_inches_cases.h"
#include "tests/cases/scale_to_full_size_cases.h"
#include "tests/cases/scale_to_scale_cases.h"
#include "tests/cases/temperature_cases.h"
#include "tests/cases/weight_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

class UnderCommaLocale : public ::testing::TestWithParam<PageCase> {
  protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "The de_DE.UTF-8 locale is missing; scripts/setup.sh generates it (run it as root).";
        ASSERT_EQ(std::string_view(std::localeconv()->decimal_point), ",")
            << "de_DE.UTF-8 should use a decimal comma, or this test proves nothing";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(UnderCommaLocale, PageReadsAndWritesAsEverywhere) {
    ExpectConversion(GetParam());
}

INSTANTIATE_TEST_SUITE_P(MetricToFeetInches, UnderCommaLocale,
                         ::testing::ValuesIn(metric_to_feet_inches_cases::WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(FeetInchesToMetric, UnderCommaLocale,
                         ::testing::ValuesIn(feet_inches_to_metric_cases::WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(FullSizeToScale, UnderCommaLocale,
                         ::testing::ValuesIn(full_size_to_scale_cases::WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(ScaleToFullSize, UnderCommaLocale,
                         ::testing::ValuesIn(scale_to_full_size_cases::WorkedExamples()),
                         RowName());
INSTANTIATE_TEST_SUITE_P(Temperature, UnderCommaLocale,
                         ::testing::ValuesIn(temperature_cases::WorkedExamples()), RowName());
INSTANTIATE_TEST_SUITE_P(Weight, UnderCommaLocale,
                         ::testing::ValuesIn(weight_cases::PoundsToKilograms()), RowName());
INSTANTIATE_TEST_SUITE_P(ScaleToScale, UnderCommaLocale,
                         ::testing::ValuesIn(scale_to_scale_cases::WorkedExamples()), RowName());

}  // namespace
