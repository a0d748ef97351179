/*
 * Exposes kConverterPages, indexed by PageTab, as a read-only span.
 */
#include "pages/converter_pages.h"

std::span<const PageDescriptor* const> ConverterPages() {
    return kConverterPages;
}
