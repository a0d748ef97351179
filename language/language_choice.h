#pragma once

#include <functional>
#include <string_view>

// The value of an environment variable, or nullptr where it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The language of a process's messages by gettext's rule, the one every front
// end on this machine follows: LC_ALL, else LC_MESSAGES, else LANG names the
// locale; in a locale other than C or POSIX the list of LANGUAGE (codes
// separated by ":") comes first. The first code the program speaks wins
// ("en" among them), else the locale's own language, else English: so
// LANGUAGE=de with LANG=C gives English. The code is one of Languages().
std::string_view ChooseLanguage(const EnvironmentReader& environment);
