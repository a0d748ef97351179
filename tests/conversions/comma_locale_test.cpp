// The C library's numeric locale must not reach any page: under a locale that
// writes "3,5" every page still reads "3.5" and writes its usual texts.
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/feet_inches_to_metric.h"
#include "pages/arithmetic/full_size_to_scale.h"
#include "pages/arithmetic/metric_to_feet_inches.h"
#include "pages/arithmetic/scale_to_full_size.h"
#include "pages/arithmetic/scale_to_scale.h"
#include "pages/arithmetic/temperature.h"
#include "pages/arithmetic/weight.h"
#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"

namespace {

struct PageTexts {
    std::string input;
    std::string result;
};

struct Reading : NamedRow {
    PageTexts (*convert)();
    PageTexts expected;
};

class UnderCommaLocale : public ::testing::TestWithParam<Reading> {
  protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup.sh makes it)";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(UnderCommaLocale, PageReadsAndWritesAsEverywhere) {
    const PageTexts texts = GetParam().convert();
    EXPECT_EQ(texts.input, GetParam().expected.input);
    EXPECT_EQ(texts.result, GetParam().expected.result);
}

PageTexts MetricToFeetInches() {
    Globals state;
    state.ConvertFromChoice = 0;
    state.ConvertToChoice = 4;
    state.FeetInchesChoice = 0;
    MetricToFeetInchesBoxes boxes{"2.5", ""};
    ConvertMetricToFeetInches(state, boxes);
    return {boxes.InputValue, boxes.OutputValue};
}

PageTexts FeetInchesToMetric() {
    Globals state;
    state.ConvertTo2Choice = 1;
    state.RoundSelectChoice = 1;
    FeetInchesToMetricBoxes boxes{"1.5", "0 1/4", "1/8", ""};
    ConvertFeetInchesToMetric(state, boxes);
    return {boxes.InputInches, boxes.OutputValue2};
}

PageTexts FullSizeToScale() {
    Globals state;
    state.ToScaleChoice = kCustom;
    state.InUnitsChoice = kFeet;
    state.OutUnitsChoice = kFeetInchesOut;
    FullSizeToScaleBoxes boxes{"40", "87.1", ""};
    ConvertFullSizeToScale(state, boxes);
    return {boxes.CustomScale, boxes.OutputValue3};
}

PageTexts ScaleToFullSize() {
    Globals state;
    state.FromScaleChoice = kHO;
    state.InUnitsChoice = kInches;
    state.OutUnitsChoice = kFeetInchesOut;
    ScaleToFullSizeBoxes boxes{"5 1/2", "", ""};
    ConvertScaleToFullSize(state, boxes);
    return {boxes.Input5, boxes.OutputValue5};
}

PageTexts ScaleToScale() {
    Globals state;
    state.ConvertFromScaleChoice = kHO;
    state.ConvertToScaleChoice = kN;
    state.InUnitsChoice = kMeters;
    ScaleToScaleBoxes boxes{"10.0", "", "", ""};
    ConvertScaleToScale(state, boxes);
    return {boxes.Input6, boxes.OutputValue7};
}

PageTexts Temperature() {
    Globals state;
    state.FromCorFChoice = 0;
    TemperatureBoxes boxes{"36.6", ""};
    ConvertTemperature(state, boxes);
    return {boxes.InputTemp, boxes.OutputValue4};
}

PageTexts Weight() {
    Globals state;
    state.MassChoice = 0;
    WeightBoxes boxes{"2 1/2", "", ""};
    ConvertWeight(state, boxes);
    return {boxes.LargeMass, boxes.OutputValue6};
}

const std::vector<Reading> kPages{
    {"MetricToFeetInches", MetricToFeetInches, {"2.5", "8 feet 2 and 7/16 inches"}},
    {"FeetInchesToMetric", FeetInchesToMetric, {"0 1/4", "46.67 centimeters"}},
    {"FullSizeToScale", FullSizeToScale, {"87.1", "5 and 1/2 inches"}},
    {"ScaleToFullSize", ScaleToFullSize, {"5.5", "39 feet 11 and 1/16 inches"}},
    {"ScaleToScale", ScaleToScale, {"10", "5 meters 44 cm 4 mm "}},
    {"Temperature", Temperature, {"36.6", "97.9 degrees F"}},
    {"Weight", Weight, {"2.5", "1 kilogram 134 grams"}},
};
INSTANTIATE_TEST_SUITE_P(EveryPage, UnderCommaLocale, ::testing::ValuesIn(kPages),
                         RowName<Reading>);

}  // namespace
