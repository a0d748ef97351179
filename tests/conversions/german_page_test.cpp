/*
 * Runs converter pages and their composed control rows while a LanguageGuard keeps German in use.
 * Conversion cases go through ExpectConversion. Refusal cases also compare a problem text that
 * ProblemOf derives: it checks each value box's typed text with the strict readers and asks
 * WhyEmpty only when every box passes. A last test looks up composed accessible names, a tooltip
 * and the tab caption in the rows built for two scale pages and for the main form.
 */
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value_reading.h"
#include "forms/converter_page_rows.h"
#include "forms/form1_rows.h"
#include "pages/converter_pages.h"
#include "pages/page_values.h"
#include "tests/cases/german_page_cases.h"
#include "tests/conversions/page_arithmetic.h"
#include "tests/support/language_guard.h"

namespace {

using german_page_cases::Refusal;

// Returns the text the case types into the named control, or an empty view when the case types
// nothing there, so an untyped box is checked as empty.
std::string_view TypedIn(const PageCase& row, std::string_view control) {
    for (const auto& [name, text] : row.typed) {
        if (name == control) {
            return text;
        }
    }
    return {};
}

// What the command line and the browser say of the case's values: the
// strict reader's problem of the first it refuses, else why the page shows
// no result.
std::string ProblemOf(const PageCase& row) {
    const PageDescriptor& page = *ConverterPages()[row.page];
    std::vector<std::string_view> values;
    for (const TextBox& box : ValueBoxes(page)) {
        const std::string_view typed = TypedIn(row, box.control);
        // A box filled from a list entry is checked as a fraction entry; every other box is
        // checked as a number.
        const ValueCheck check =
            box.source == TextSource::ListEntry ? CheckFractionEntry(typed) : CheckNumber(typed);
        if (!check.problem.empty()) {
            return std::string(check.problem);
        }
        // Only texts that passed their check are collected, so WhyEmpty receives them in the order
        // of the page's value boxes.
        values.push_back(check.text);
    }
    return WhyEmpty(page, values);
}

class GermanPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(GermanPages, ShowGermanResults) {
    const LanguageGuard german("de");
    ExpectConversion(GetParam());
}

INSTANTIATE_TEST_SUITE_P(German, GermanPages, ::testing::ValuesIn(german_page_cases::Conversions()),
                         RowName());

class GermanRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(GermanRefusals, SayWhyInGerman) {
    const LanguageGuard german("de");
    // A refused case must still show its expected texts before its problem text is compared.
    ExpectConversion(GetParam());
    EXPECT_EQ(ProblemOf(GetParam()), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(German, GermanRefusals, ::testing::ValuesIn(german_page_cases::Refusals()),
                         RowName());

// Finds the row with this name and index; the default index -1 matches only rows whose index is
// -1.
const forms::ControlSpec& RowOf(std::span<const forms::ControlSpec> rows, std::string_view name,
                                int index = -1) {
    for (const forms::ControlSpec& row : rows) {
        if (row.name == name && row.index == index) {
            return row;
        }
    }
    // An absent row throws, which fails the test that asked for it.
    throw std::invalid_argument("no row " + std::string(name));
}

// The rows hold the catalogue's texts for the window to translate, but make
// the texts they compose in the language in use.
TEST(GermanPageRows, ComposeTheirTextsInGerman) {
    const LanguageGuard german("de");
    const std::vector<forms::ControlSpec> scales = PageRows(kScaleToScalePage, kScaleToScaleTab);
    EXPECT_EQ(RowOf(scales, "ConvertFromScale", 2).accessibleName, "Ausgangsmaßstab 1:87.1");
    EXPECT_EQ(RowOf(scales, "ConvertToScale", 2).accessibleName, "Zielmaßstab 1:87.1");
    EXPECT_EQ(RowOf(scales, "CustomScaleTo").tooltip,
              "Nimmt jedes Maßstabsverhältnis von 1 bis 1000 an");
    const std::vector<forms::ControlSpec> toScale =
        PageRows(kFullSizeToScalePage, kFullSizeToScaleTab);
    EXPECT_EQ(RowOf(toScale, "OutUnits2", 0).accessibleName, "Ergebnis in Meilen/Fuß/Zoll");

    const Form1Rows form1(ConverterPages(), {});
    // The tab caption joins the pages' German captions with '|'.
    EXPECT_EQ(RowOf(form1.spec().controls, "vsIndexTab1").caption,
              "Metrisch in Fuß und Zoll|Fuß und Zoll in metrisch|Vorbild in Modellmaßstab|"
              "Modellmaßstab in Vorbild|Temperatur|Gewicht|Maßstab in anderen Maßstab");
}

}  // namespace
