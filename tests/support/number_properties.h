#pragma once

#include <optional>
#include <string>
#include <string_view>

// What must hold of the program's number texts for any input. Each check says
// what was broken, or nothing when everything holds, so that the unit tests,
// the random-use run and the fuzz targets share one definition of "right".

// A number as the program writes numbers: the strict conversion accepts it and
// number-to-text writes the value back as the same text.
bool IsPlainNumber(std::string_view text);

// "inf" or "nan", in any case, anywhere in the text.
bool ShowsInfinityOrNaN(std::string_view text);

// The typed-text reading of one text: the leading-number parse, the strict
// conversion, the mixed-number rewrite and the rewrite of a typed box.
std::optional<std::string> TypedTextFault(std::string_view text);

// Number-to-text of one double: a finite value is written as a plain number
// within 15 significant digits of it; infinity and NaN as no text at all.
std::optional<std::string> NumberTextFault(double value);

// The strict reader against the window's lenient reading: wherever the strict
// reader accepts a text, the window reads the number it stands for (a
// fraction to within the 15 digits the window keeps).
std::optional<std::string> StrictReadingFault(std::string_view text);
