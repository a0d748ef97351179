#pragma once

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
std::span<const PageDescriptor* const> ConverterPages();
