#pragma once

#include <span>
#include <string>
#include <string_view>

// How a result names its counts in a translated language: each unit's
// pattern comes from the catalogue ("{count} Zoll"), in the form the
// language's plural rule gives the count, and the counts of one measure are
// joined as the catalogue joins them ("3 Fuß 3 3/8 Zoll"). English results
// keep the words their users know, spaces and all (engine/unit_words.h).

// Whether results are written in those English words: while the program
// speaks English, its source language.
bool KeepsEnglishForms();

// A unit's pattern for a count in the current language, such as
// TranslatePlural("{count} foot", "{count} feet", count).
using CountPattern = std::string_view (*)(unsigned long count);

// A count as a result shows it, and the count whose plural form it takes.
struct CountText {
    std::string shown;
    unsigned long formCount = 0;
};

// A number as the program writes it ("453.6", "2.00", "1E+20"), shown with
// the language's decimal mark. A number shown with decimals takes the form of
// a fraction, as "1.00" does: the form the rule gives 2, the plural in English
// and German ("0,5 Gramm", "1,00 Meter"). A whole number takes its own
// magnitude's form; one of a million or more keeps its last six digits, all a
// plural rule looks at.
CountText NumberCount(std::string_view numberText);

// Whole units and a fraction of one ("3/8"), as "3 and 3/8" in the catalogue's
// words: the fraction alone when there are no whole units, the whole units
// alone when there is no fraction ("0" when there is neither).
CountText MixedCount(double whole, std::string_view fraction);

// The count with its unit: "3 3/8 Zoll".
std::string Counted(CountPattern pattern, const CountText& count);

// Counts of one measure, the largest first, joined into one text.
std::string JoinedCounts(std::span<const std::string> counts);
