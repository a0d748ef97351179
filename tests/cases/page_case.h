#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/converter_pages.h"
#include "tests/support/row_name.h"

// One conversion as a user makes it on a page: the options clicked, the texts
// typed (or the list entry picked), and what the page's boxes show after
// Convert. The arithmetic tests, the widget tests and the command-line tests
// read the same tables, so they cannot drift apart.
struct PageCase : NamedRow {
    int page = 0;                                          // the tab number
    std::vector<std::pair<std::string_view, int>> clicks;  // option array and Index, in order
    std::vector<std::pair<std::string_view, std::string>> typed;  // box or list, and its text
    std::vector<std::pair<std::string_view, std::string>> shown;  // box or list, and its text after
};

// The tab numbers of the pages.
inline constexpr int kMetricToFeetInches = kMetricToFeetInchesTab;
inline constexpr int kFeetInchesToMetric = kFeetInchesToMetricTab;
inline constexpr int kFullSizeToScale = kFullSizeToScaleTab;
inline constexpr int kScaleToFullSize = kScaleToFullSizeTab;
inline constexpr int kTemperature = kTemperatureTab;
inline constexpr int kWeight = kWeightTab;
inline constexpr int kScaleToScale = kScaleToScaleTab;

// The case of a table by its name; a name the table lacks is a fault of the test.
const PageCase& CaseNamed(const std::vector<PageCase>& table, std::string_view name);
// What a case shows in a control after Convert; a control the case does not
// name is a fault of the test.
const std::string& ShownIn(const PageCase& row, std::string_view control);
