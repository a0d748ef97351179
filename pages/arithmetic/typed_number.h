#pragma once

#include <string>
#include <string_view>

// The number a typed text stands for: a mixed number such as "3 1/2" counts as
// 3.5, and only the leading number of the text counts ("12abc" is 12).
double ReadMixedNumber(std::string_view text);

// How every page with a rewritten input box reads it: the box is rewritten to
// the plain number it was read as ("3 1/2" becomes "3.5", "" becomes "0"),
// with the language's decimal mark ("3,5" in German), and the number is taken
// from the box as it now reads. A box that cannot be read
// back (the top of the double range, rounded to 15 digits, lies beyond it)
// gives NaN, which every page shows as no result.
double TakeTypedNumber(std::string& box);
