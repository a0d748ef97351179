#pragma once

#include <array>
#include <span>

#include "forms/page_descriptor.h"

// The seven converter pages, one descriptor each, defined in the page's own file.
extern const PageDescriptor kMetricToFeetInchesPage;
extern const PageDescriptor kFeetInchesToMetricPage;
extern const PageDescriptor kFullSizeToScalePage;
extern const PageDescriptor kScaleToFullSizePage;
extern const PageDescriptor kTemperaturePage;
extern const PageDescriptor kWeightPage;
extern const PageDescriptor kScaleToScalePage;

// The tab numbers of the pages, in tab order. A page's number is also the
// Index of its Clear and Exit buttons.
enum PageTab : int {
    kMetricToFeetInchesTab,
    kFeetInchesToMetricTab,
    kFullSizeToScaleTab,
    kScaleToFullSizeTab,
    kTemperatureTab,
    kWeightTab,
    kScaleToScaleTab,
};
inline constexpr int kPageCount = kScaleToScaleTab + 1;

inline constexpr std::array<const PageDescriptor*, kPageCount> kConverterPages = [] {
    std::array<const PageDescriptor*, kPageCount> pages{};
    pages[kMetricToFeetInchesTab] = &kMetricToFeetInchesPage;
    pages[kFeetInchesToMetricTab] = &kFeetInchesToMetricPage;
    pages[kFullSizeToScaleTab] = &kFullSizeToScalePage;
    pages[kScaleToFullSizeTab] = &kScaleToFullSizePage;
    pages[kTemperatureTab] = &kTemperaturePage;
    pages[kWeightTab] = &kWeightPage;
    pages[kScaleToScaleTab] = &kScaleToScalePage;
    return pages;
}();

// The pages in tab order.
std::span<const PageDescriptor* const> ConverterPages();
