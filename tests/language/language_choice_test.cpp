/*
 * Checks which language ChooseLanguage picks from the locale variables, each case fed through a
 * lookup function instead of the process environment.
 */
#include "language/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct ChoiceCase {
    std::map<std::string, std::string> environment;
    std::string_view language;
};

TEST(LanguageChoice, FollowsGettextsRule) {
    // The first set variable of LC_ALL, LC_MESSAGES and LANG gives the locale, and an empty value
    // counts as unset; a C or POSIX locale means English and LANGUAGE is ignored. Otherwise each
    // LANGUAGE entry is tried in order with region and modifier dropped (de_CH gives de), then the
    // locale's own language, and a language the program lacks falls back to en.
    const ChoiceCase cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT@euro"}}, "de"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LANGUAGE", "de"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de_CH:en"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:it"}}, "de"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ":"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, "en"},
        {{{"LANG", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "en"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "C"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
    };
    for (const ChoiceCase& c : cases) {
        const auto read = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            // A name absent from the case reads as nullptr, as for an unset variable.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : c.environment) {
            described.append(name).append("=").append(value).append(" ");
        }
        EXPECT_EQ(ChooseLanguage(read), c.language) << described;
    }
}

}  // namespace
