#pragma once

#include <string>
#include <string_view>

// The strict reader: what the command line and the browser page accept as a
// value, and nothing more: the texts the window reads exactly as typed. The
// window reads any text (ParseMixedNumber), taking "12abc" as 12 and "abc" as
// 0; a front end that did the same would show a number for a typing mistake.

// A value text less the spaces and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// One value, judged. `text` is the value less the blanks around it, the text
// to hand to the page's arithmetic; `problem` says why it is refused ("is not
// a number, a fraction or a mixed number"), in the current language, and is
// empty when it is accepted;
// `value` is the number an accepted text stands for (0 when refused).
struct ValueCheck {
    std::string_view text;
    std::string_view problem;
    double value = 0;
};

// A number the window reads: a number ("3", "-2.5", ".5", "1.5E3", "1D3"), a
// fraction ("3/4", "-3/4") or a mixed number ("5 1/2", "-3 1/2", one or more
// spaces between the whole part and the fraction). The whole part and a lone
// fraction's numerator may carry a sign; a mixed number's numerator and every
// denominator are unsigned, and no blank stands next to the "/". Refused as
// well: a denominator of 0, and a number, quotient or sum beyond the double
// range, all of which the window reads as something other than what was typed.
ValueCheck CheckNumber(std::string_view value);

// A number alone, as CheckNumber reads it but without a fraction.
ValueCheck CheckPlainNumber(std::string_view value);

// The range of a custom ratio R, as help texts write it: "1 to 1000", in the
// current language.
std::string CustomRatioRange();

// The problem of a custom ratio outside that range, a whole sentence: the
// window clamps such a ratio and shows what it used instead.
std::string_view CustomRatioOutOfRange();

// The ratio R of a custom scale 1:R: a number alone, as CheckPlainNumber reads
// it, within CustomRatioRange() (problem CustomRatioOutOfRange() otherwise).
ValueCheck CheckCustomRatio(std::string_view value);

// An entry of the fraction list of "Feet and Inches to Metric": "(none)" (as
// written or as the current language shows it) or one of "1/32" .. "31/32" in
// lowest terms, as the list writes them; its value is that of the fraction.
ValueCheck CheckFractionEntry(std::string_view value);
