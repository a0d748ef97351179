/*
 * Each pattern passes a unit's singular and plural catalogue texts to TranslatePlural, which picks
 * the form for the count in the current language. The text keeps "{count}" for the number to be
 * put in. The symbol patterns ignore their count and translate a single fixed text.
 */
#pragma once

#include "engine/counts.h"
#include "language/translation.h"

// The catalogue's pattern of each unit a result names, in a translated
// language (engine/counts.h); "{count}" is the number.

inline constexpr CountPattern kMileCount = [](unsigned long count) {
    // Unlike UnitWord::For, which takes the plural only above 1, the form here is left to
    // TranslatePlural and the count it is given.
    return TranslatePlural("{count} mile", "{count} miles", count);
};
inline constexpr CountPattern kFootCount = [](unsigned long count) {
    return TranslatePlural("{count} foot", "{count} feet", count);
};
inline constexpr CountPattern kInchCount = [](unsigned long count) {
    return TranslatePlural("{count} inch", "{count} inches", count);
};
// The metric names use the spelling "meter", as the catalogue texts of the metric result pages do.
inline constexpr CountPattern kMeterCount = [](unsigned long count) {
    return TranslatePlural("{count} meter", "{count} meters", count);
};
inline constexpr CountPattern kCentimeterCount = [](unsigned long count) {
    return TranslatePlural("{count} centimeter", "{count} centimeters", count);
};
inline constexpr CountPattern kMillimeterCount = [](unsigned long count) {
    return TranslatePlural("{count} millimeter", "{count} millimeters", count);
};
inline constexpr CountPattern kKilogramCount = [](unsigned long count) {
    return TranslatePlural("{count} kilogram", "{count} kilograms", count);
};
inline constexpr CountPattern kGramCount = [](unsigned long count) {
    return TranslatePlural("{count} gram", "{count} grams", count);
};
inline constexpr CountPattern kPoundCount = [](unsigned long count) {
    return TranslatePlural("{count} pound", "{count} pounds", count);
};
inline constexpr CountPattern kOunceCount = [](unsigned long count) {
    return TranslatePlural("{count} ounce", "{count} ounces", count);
};
// The plural falls on "degree", while the scale's name stays the same for every count.
inline constexpr CountPattern kCelsiusCount = [](unsigned long count) {
    return TranslatePlural("{count} degree Celsius", "{count} degrees Celsius", count);
};
// Both degree patterns name the scale in full, unlike the short symbol forms below.
inline constexpr CountPattern kFahrenheitCount = [](unsigned long count) {
    return TranslatePlural("{count} degree Fahrenheit", "{count} degrees Fahrenheit", count);
};

// The short forms of "Scale to Another Scale": the unit's symbol, whatever
// the count.
inline constexpr CountPattern kMileSymbol = [](unsigned long) { return Translate("{count} mi"); };
// The count parameter is unnamed because a symbol such as "ft" is the same for one foot and for
// many.
inline constexpr CountPattern kFootSymbol = [](unsigned long) { return Translate("{count} ft"); };
inline constexpr CountPattern kInchSymbol = [](unsigned long) { return Translate("{count} in"); };
inline constexpr CountPattern kMeterSymbol = [](unsigned long) { return Translate("{count} m"); };
// Like the other symbols, this is one catalogue text, so a translation cannot vary it by count.
inline constexpr CountPattern kCentimeterSymbol = [](unsigned long) {
    return Translate("{count} cm");
};
inline constexpr CountPattern kMillimeterSymbol = [](unsigned long) {
    return Translate("{count} mm");
};
