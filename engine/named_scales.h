#pragma once

#include <span>
#include <string>
#include <string_view>

// The scales by the names modellers use, each with the standard or practice
// that fixes its ratio. The names the window's scale pages show (Z, N, HO, OO,
// S, O) mean the ratios of those pages; a regional variant has a qualified
// name ("N-UK"), and a family of ratios shares a bare name ("G") that alone
// names none of them. Names are read without regard to case.
struct NamedScale {
    std::string_view name;      // "HO", "N-UK", "G-22.5"
    double ratio;               // R of the ratio 1:R
    std::string_view standard;  // what fixes the ratio: "NMRA S-1.2", "NEM 010"; Translate it
    std::string_view family;    // the bare name shared with other ratios ("G"), or empty
};

std::span<const NamedScale> NamedScales();

// A scale as a user gives it: a name of the table, a ratio "1:R" (or R alone)
// with R from 1 to 1000, which covers the captions of the window's options
// ("1:87.1"). A bare name that stands for several ratios ("G", and the
// window's family "Large") is refused with its choices listed.
struct ScaleNameReading {
    double ratio = 0;       // R; 0 when the text names no scale
    std::string_view name;  // the name as the table writes it; empty for a ratio
    std::string problem;    // why it names none, in the current language; empty when it does
};

ScaleNameReading ReadScaleName(std::string_view text);

// The ratio as the window's options write it: "1:87.1", "1:45".
std::string RatioText(double ratio);

// The scale a tool starts with, and the command line's default.
inline constexpr std::string_view kFirstScaleChoice = "HO";

// What the scale a user typed is ("HO is 1:87.1, NMRA S-1.2", "1:100"), or
// why it names none ("scale \"G\": ..."), in the current language.
std::string ScaleMeaning(const ScaleNameReading& scale, std::string_view typed);

// The names, for help texts: "Z, N, N-UK, ..., G-29".
std::string ScaleNamesList();
