#pragma once

#include <span>
#include <string_view>

// Exact conversions between doubles and decimal texts, in the C locale
// whatever the process's locale: the standard library's floating-point
// from_chars and to_chars where it has them, and otherwise (the C++ library of
// the WebAssembly build lacks them) the C library of emscripten, whose strtod
// and printf round correctly and know no locale but "C".

// A decimal number "[-]digits.[digits][e[-]digits]", the whole text, rounded
// to the nearest double. A value beyond the double range is out of range and
// has no value; one too small to hold is out of range as well, or a zero of
// its sign, depending on the library.
struct DecimalReading {
    double value = 0;
    bool outOfRange = false;
};
DecimalReading ReadDecimal(std::string_view text);

// A finite value written into `buffer` with `decimals` digits after the point,
// the last one rounded from the exact binary value (an exact tie goes to the
// even digit): in scientific form "-d.ddde+dd", or in fixed form "-ddd.ddd".
// The buffer must hold the text.
std::string_view WriteScientific(std::span<char> buffer, double value, int decimals);
std::string_view WriteFixed(std::span<char> buffer, double value, int decimals);
