#pragma once

#include <optional>
#include <string>
#include <string_view>

// The three conversions between text and numbers that every page uses. They
// never look at the C locale: "3.5" is three and a half under every locale.

// The leading number of a text: blanks, tabs and line feeds are dropped
// wherever they are, then the longest prefix of the form
// [sign] digits [. digits] [(E|e|D|d) [sign] digits] is read ("12abc" is 12,
// ".5" is 0.5). No digits, or a value beyond the double range, gives 0.
double LeadingNumber(std::string_view text);

// The whole text, less leading and trailing spaces, read as one number
// [sign] digits [. digits] [exponent]; anything else gives no value. The
// syntax is that of LeadingNumber (".5", "-.5" and "5." are numbers), so where
// this succeeds both give the same value. A value beyond the double range
// gives no value; one too small to hold is 0.
std::optional<double> StrictNumber(std::string_view text);

// A number as the program writes it: 15 significant digits, no trailing
// zeros, "0.5" not ".5", no thousands separators, exponent form ("1E+15",
// "1.5E-05") from 1e15 up and below 1e-4; negative zero is "0". Infinity and
// NaN, which no reading produces, give an empty text rather than a false number.
// Every text it writes reads back through StrictNumber: the few doubles that
// round up past the largest one are written "1.79769313486231E+308".
std::string NumberText(double value);

// value rounded to the given number of decimal places; a value exactly
// halfway (in its binary value, not after scaling) goes to the even neighbour.
// Fewer than 0 places count as 0; infinity and NaN come back unchanged.
double RoundToDecimals(double value, int decimals);

// value written with exactly `decimals` decimal places, rounded as
// RoundToDecimals rounds: "2.00", "-0.13", "1234567.5". A value that rounds to
// zero has no sign ("0.00"); infinity and NaN give an empty text.
std::string FixedText(double value, int decimals);
