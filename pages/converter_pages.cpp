#include "pages/converter_pages.h"

#include <array>

namespace {

constexpr std::array<const PageDescriptor*, 7> kPages{
    &kMetricToFeetInchesPage, &kFeetInchesToMetricPage, &kFullSizeToScalePage,
    &kScaleToFullSizePage,    &kTemperaturePage,        &kWeightPage,
    &kScaleToScalePage,
};

}  // namespace

std::span<const PageDescriptor* const> ConverterPages() {
    return kPages;
}
