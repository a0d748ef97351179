#pragma once

#include <span>
#include <string_view>

#include "language/catalogue.h"

struct LanguageCatalogue {
    std::string_view code;
    Catalogue catalogue;
};

// Made at build time from po/LINGUAS and the catalogues msgfmt compiled
// (language/embed_catalogues.cmake).
std::span<const LanguageCatalogue> BuiltInCatalogues();
// "en", the source language, then the built-in catalogues' codes.
std::span<const std::string_view> LanguageCodes();
