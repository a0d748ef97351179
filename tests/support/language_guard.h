#pragma once

#include <string_view>

#include "language/translation.h"

// Speaks a language for one test and English again after it.
class LanguageGuard {
public:
    explicit LanguageGuard(std::string_view code) { UseLanguage(code); }
    ~LanguageGuard() { UseLanguage("en"); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};
