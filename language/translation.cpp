/*
 * Holds the process's language in three namespace variables that UseLanguage sets together. The
 * Translate functions look texts up in the current catalogue and fall back to the English text
 * passed in. The decimal-mark functions use the mark cached when the language was chosen. Before
 * any UseLanguage call the state is English with a point.
 */
#include "language/translation.h"

#include <algorithm>

#include "language/catalogues.h"

namespace {

// The catalogue of the language in use; none for English.
const Catalogue* current = nullptr;
std::string_view currentCode = "en";
// Looked up once for each language: every number written or read asks for it.
char currentMark = '.';

}  // namespace

std::span<const std::string_view> Languages() {
    return LanguageCodes();
}

void UseLanguage(std::string_view code) {
    const auto& catalogues = BuiltInCatalogues();
    const auto found = std::find_if(catalogues.begin(), catalogues.end(),
                                    [code](const LanguageCatalogue& c) { return c.code == code; });
    current = found == catalogues.end() ? nullptr : &found->catalogue;
    // A code with no built-in catalogue leaves current null and takes the first of LanguageCodes.
    currentCode = found == catalogues.end() ? LanguageCodes().front() : found->code;
    // The mark is looked up only after current is set, since TranslateInContext reads it; a
    // translation that is not exactly one character gives the point.
    const std::string_view mark = TranslateInContext("decimal mark", ".");
    currentMark = mark.size() == 1 ? mark.front() : '.';
}

std::string_view CurrentLanguage() {
    return currentCode;
}

std::string_view Translate(std::string_view text) {
    if (current == nullptr) {
        return text;
    }
    return current->Find(text).value_or(text);
}

std::string_view TranslateInContext(std::string_view context, std::string_view text) {
    if (current == nullptr) {
        return text;
    }
    std::string key(context);
    key += '\x04';
    key += text;
    return current->Find(key).value_or(text);
}

std::string_view TranslatePlural(std::string_view singular, std::string_view plural,
                                 unsigned long count) {
    // The English form is chosen first so it stands when there is no catalogue, no entry for the
    // singular, or no form for this count.
    const std::string_view english = count == 1 ? singular : plural;
    if (current == nullptr) {
        return english;
    }
    const auto translation = current->Find(singular);
    if (!translation) {
        return english;
    }
    return current->PluralForm(*translation, count).value_or(english);
}

char DecimalMark() {
    return currentMark;
}

std::string WithDecimalMark(std::string number) {
    std::replace(number.begin(), number.end(), '.', DecimalMark());
    return number;
}

std::string ReadDecimalMark(std::string_view typed) {
    std::string text(typed);
    const char mark = DecimalMark();
    // A typed point means the text is already in the engine's form: with a comma mark, "1,000.5"
    // stays as typed while "2,5" becomes "2.5".
    if (mark != '.' && text.find('.') == std::string::npos) {
        std::replace(text.begin(), text.end(), mark, '.');
    }
    return text;
}
