#pragma once

#include <array>
#include <span>

#include "pages/page_descriptor.h"

// The seven converter pages, one descriptor each, defined in the page's own file.
extern const PageDescriptor kMetricToFeetInchesPage;
extern const PageDescriptor kFeetInchesToMetricPage;
extern const PageDescriptor kFullSizeToScalePage;
extern const PageDescriptor kScaleToFullSizePage;
extern const PageDescriptor kTemperaturePage;
extern const PageDescriptor kWeightPage;
extern const PageDescriptor kScaleToScalePage;

// The pages in tab order; a page's index here is its tab number and the Index
// of its Clear and Exit buttons.
inline constexpr std::array<const PageDescriptor*, 7> kConverterPages{
    &kMetricToFeetInchesPage, &kFeetInchesToMetricPage, &kFullSizeToScalePage,
    &kScaleToFullSizePage,    &kTemperaturePage,        &kWeightPage,
    &kScaleToScalePage,
};

inline constexpr int kPageCount = static_cast<int>(kConverterPages.size());

std::span<const PageDescriptor* const> ConverterPages();

// The tab number of a page of the list.
constexpr int PageNumber(const PageDescriptor& page) {
    for (int number = 0; number < kPageCount; ++number) {
        if (kConverterPages[static_cast<std::size_t>(number)] == &page) {
            return number;
        }
    }
    return -1;
}
