/*
 * Gathers the page-case tables under one name each and flattens them into two lists of prefixed
 * cases: one with every row, one without the tables marked as outside the window. CaseTables is
 * built once, and each flat list is derived from it on first use, so table order and row order
 * carry through unchanged.
 */
#include "tests/cases/case_tables.h"

#include "tests/cases/feet_inches_to_metric_cases.h"
#include "tests/cases/full_size_to_scale_cases.h"
#include "tests/cases/metric_to_feet_inches_cases.h"
#include "tests/cases/scale_to_full_size_cases.h"
#include "tests/cases/scale_to_scale_cases.h"
#include "tests/cases/temperature_cases.h"
#include "tests/cases/weight_cases.h"

const std::vector<CaseTable>& CaseTables() {
    namespace mfi = metric_to_feet_inches_cases;
    namespace fim = feet_inches_to_metric_cases;
    namespace fss = full_size_to_scale_cases;
    namespace sfs = scale_to_full_size_cases;
    namespace tmp = temperature_cases;
    namespace wgt = weight_cases;
    namespace sts = scale_to_scale_cases;
    // Thirty-two tables. Two of them, FeetInchesOutsideTheWindow and WeightOutsideTheWindow, pass
    // false for inTheWindow; the rest take the member's default of true. Each entry refers to the
    // vector its function returns rather than holding a copy.
    static const std::vector<CaseTable> tables{
        {"MetricWorked", mfi::WorkedExamples()},
        {"MetricTyped", mfi::TypedTexts()},
        {"MetricTwelveInches", mfi::TwelveInchesAtEveryPrecision()},
        {"MetricNegative", mfi::NegativeLengths()},
        {"MetricLarge", mfi::LargeLengths()},
        {"FeetInchesWorked", fim::WorkedExamples()},
        {"FeetInchesTyped", fim::TypedTexts()},
        {"FeetInchesRounded", fim::RoundedValues()},
        {"FeetInchesOutOfRange", fim::OutOfRange()},
        {"FeetInchesOutsideTheWindow", fim::OutsideTheWindow(), false},
        {"ToScaleWorked", fss::WorkedExamples()},
        {"ToScaleEdges", fss::EdgeCases()},
        {"ToScaleCustom", fss::CustomRatios()},
        {"ToScaleNegative", fss::NegativeLengths()},
        {"ToScaleOutOfRange", fss::OutOfRange()},
        {"FromScaleWorked", sfs::WorkedExamples()},
        {"FromScaleMetricFloors", sfs::MetricFloors()},
        {"FromScaleEdges", sfs::EdgeCases()},
        {"FromScaleCustom", sfs::CustomRatios()},
        {"FromScaleOutOfRange", sfs::OutOfRange()},
        {"TemperatureWorked", tmp::WorkedExamples()},
        {"TemperatureEdges", tmp::EdgeCases()},
        {"WeightToMetric", wgt::PoundsToKilograms()},
        {"WeightToImperial", wgt::KilogramsToPounds()},
        {"WeightNegative", wgt::NegativeWeights()},
        {"WeightOutOfRange", wgt::OutOfRange()},
        {"WeightOutsideTheWindow", wgt::OutsideTheWindow(), false},
        {"ScaleToScaleWorked", sts::WorkedExamples()},
        {"ScaleToScaleEdges", sts::EdgeCases()},
        {"ScaleToScaleCustom", sts::CustomRatios()},
        {"ScaleToScaleNegative", sts::NegativeLengths()},
        {"ScaleToScaleOutOfRange", sts::OutOfRange()},
    };
    return tables;
}

namespace {

// Builds a new vector on each call, but only the two function-local statics below call it.
std::vector<PageCase> CasesOf(bool onlyInTheWindow) {
    std::vector<PageCase> all;
    for (const CaseTable& table : CaseTables()) {
        // With false every table is taken; with true the two tables marked false are skipped
        // whole.
        if (onlyInTheWindow && !table.inTheWindow) {
            continue;
        }
        // The row is taken by value, so renaming it leaves the static tables untouched:
        // FiveFeetSix in FeetInchesWorked becomes FeetInchesWorked_FiveFeetSix.
        for (PageCase row : table.cases) {
            row.name = table.name + "_" + row.name;
            all.push_back(std::move(row));
        }
    }
    return all;
}

}  // namespace

const std::vector<PageCase>& AllPageCases() {
    // Built on the first call and kept, so later calls return the same vector.
    static const std::vector<PageCase> cases = CasesOf(false);
    return cases;
}

const std::vector<PageCase>& PageCasesInTheWindow() {
    static const std::vector<PageCase> cases = CasesOf(true);
    return cases;
}
