/*
 * Picks the message language from the environment. The first non-empty of LC_ALL, LC_MESSAGES and
 * LANG names the locale. Then each LANGUAGE entry is tried in order, and then the locale's own
 * language. The code returned is always the program's copy from Languages(), never a view into the
 * environment.
 */
#include "language/language_choice.h"

#include <algorithm>
#include <optional>

#include "language/translation.h"

namespace {

std::string_view Variable(const EnvironmentReader& environment, const char* name) {
    const char* value = environment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// "de_AT.UTF-8@euro" speaks "de".
std::string_view LanguageOf(std::string_view locale) {
    // With none of these characters the whole text is the language: "de" stays "de".
    return locale.substr(0, locale.find_first_of("_.@"));
}

// The program's own copy of a code it speaks, which outlives the environment.
std::optional<std::string_view> Spoken(std::string_view code) {
    const auto codes = Languages();
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::string_view ChooseLanguage(const EnvironmentReader& environment) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(environment, name);
        if (!locale.empty()) {
            break;
        }
    }
    const std::string_view english = Languages().front();
    const std::string_view localeLanguage = LanguageOf(locale);
    // An unset locale, C or POSIX returns English before LANGUAGE is read at all.
    if (localeLanguage.empty() || localeLanguage == "C" || localeLanguage == "POSIX") {
        return english;
    }
    std::string_view list = Variable(environment, "LANGUAGE");
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        const std::string_view code = LanguageOf(list.substr(0, end));
        if (const auto spoken = Spoken(code)) {
            return *spoken;
        }
        // After the last entry, where find gave npos, the list ends and the loop stops.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return Spoken(localeLanguage).value_or(english);
}
