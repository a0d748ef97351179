/*
 * Presses Enter in each box of the pages that converts on Enter, rather than clicking Convert.
 * Each row takes a case by name from the shared case tables, fills the page as that case does,
 * presses Enter in one box, and checks the case's shown texts and where the focus lands.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/cases/feet_inches_to_metric_cases.h"
#include "tests/cases/full_size_to_scale_cases.h"
#include "tests/cases/scale_to_full_size_cases.h"
#include "tests/cases/scale_to_scale_cases.h"
#include "tests/cases/temperature_cases.h"
#include "tests/cases/weight_cases.h"
#include "tests/pages/page_test.h"
#include "tests/support/row_name.h"

namespace {

// A case of the shared tables, converted by Enter in one of the page's
// boxes, and the control that has the focus afterwards.
struct EnterRow : NamedRow {
    // The case found by name in its table, whose inputs are entered and whose shown texts are
    // expected.
    const PageCase* conversion;
    std::string_view enterIn;
    std::string_view focusAfter;
};

// The row's name is set to the box name, so each box gets its own test, and every enterIn in the
// rows must differ.
EnterRow Row(const std::vector<PageCase>& table, std::string_view name, std::string_view enterIn,
             std::string_view focusAfter) {
    return {{std::string(enterIn)}, &CaseNamed(table, name), enterIn, focusAfter};
}

// Some pages convert on Enter in more than one box (feet and inches, both masses, or an input and
// a custom scale box), so the same case can appear once per box. The scale-to-full-size rows
// expect the focus to stay in the box where Enter was pressed, while the other pages move it to
// their Clear button.
std::vector<EnterRow> EnterRows() {
    return {
        Row(feet_inches_to_metric_cases::WorkedExamples(), "FiveFeetSix", "InputFeet",
            "BtnClear(1)"),
        Row(feet_inches_to_metric_cases::WorkedExamples(), "FiveFeetSix", "InputInches",
            "BtnClear(1)"),
        Row(full_size_to_scale_cases::WorkedExamples(), "FortyFeetHO_FeetInches", "Input3",
            "BtnClear(2)"),
        Row(full_size_to_scale_cases::CustomRatios(), "DecimalRatioStays", "CustomScale",
            "BtnClear(2)"),
        Row(scale_to_full_size_cases::WorkedExamples(), "InchesHO_FeetInches", "Input5", "Input5"),
        Row(scale_to_full_size_cases::WorkedExamples(), "CustomHundred", "CustomScale2",
            "CustomScale2"),
        Row(temperature_cases::WorkedExamples(), "Boiling_CtoF", "InputTemp", "BtnClear(4)"),
        Row(weight_cases::PoundsToKilograms(), "TenPounds", "LargeMass", "BtnClear(5)"),
        Row(weight_cases::PoundsToKilograms(), "TenPounds", "SmallMass", "BtnClear(5)"),
        Row(scale_to_scale_cases::WorkedExamples(), "Inches", "Input6", "BtnClear(6)"),
        Row(scale_to_scale_cases::CustomRatios(), "BothCustom", "CustomScaleFrom", "BtnClear(6)"),
        Row(scale_to_scale_cases::WorkedExamples(), "ToCustom48", "CustomScaleTo", "BtnClear(6)"),
    };
}

using EnterConverts = PageRowTest<EnterRow>;

// Enter replaces the Convert click, and the result must match what the case's table expects after
// a click.
TEST_P(EnterConverts, EnterInTheBoxPressesConvert) {
    const EnterRow& row = GetParam();
    EnterCase(*row.conversion);
    PressEnterIn(row.enterIn);
    ExpectShown(*row.conversion);
    EXPECT_EQ(FocusName().toStdString(), row.focusAfter);
}

// The rows are built once, when the suite is instantiated.
INSTANTIATE_TEST_SUITE_P(Form1, EnterConverts, ::testing::ValuesIn(EnterRows()), RowName());

}  // namespace
