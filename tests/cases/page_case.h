#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
inline constexpr int kMetricToFeetInches = 0;
inline constexpr int kFeetInchesToMetric = 1;
inline constexpr int kFullSizeToScale = 2;
inline constexpr int kScaleToFullSize = 3;
inline constexpr int kTemperature = 4;
inline constexpr int kWeight = 5;
inline constexpr int kScaleToScale = 6;
