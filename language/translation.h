#pragma once

#include <span>
#include <string>
#include <string_view>

// The program's texts in the language of this process. English is the source
// language: its texts are the ones written in the code, and a text that a
// catalogue does not translate stays English. The catalogues are those of
// po/LINGUAS, built into the program.

// Marks a text for the catalogues where it is written (xgettext reads the
// calls); the text is translated where it is shown, by Translate.
consteval std::string_view N_(std::string_view text) {
    return text;
}

// The language codes the program speaks: "en" first, then po/LINGUAS's.
std::span<const std::string_view> Languages();

// Speaks the given language from here on; a code it does not speak means
// English.
void UseLanguage(std::string_view code);
std::string_view CurrentLanguage();

std::string_view Translate(std::string_view text);
// A text whose translation depends on where it stands: the context tells the
// translator (and the catalogue) which use is meant.
std::string_view TranslateInContext(std::string_view context, std::string_view text);
// The form of a text for a count, by the language's plural rule; English
// takes the singular for exactly 1.
std::string_view TranslatePlural(std::string_view singular, std::string_view plural,
                                 unsigned long count);

// The mark between the whole and the decimal places of a number in the
// current language: "." in English, "," in German.
char DecimalMark();

// A number as the program writes it (see engine/number_text.h) with the
// current language's decimal mark.
std::string WithDecimalMark(std::string number);

// A value as a reader of the current language types it into the window or the
// browser, made readable to the engine, which knows only the point: where the
// language's mark is a comma and the text has no point, each comma becomes a
// point ("2,5" is two and a half in German; "2.5" still is). Any other text
// stays as typed. The command line reads values the same in every language
// and does not call this.
std::string ReadDecimalMark(std::string_view typed);
