#pragma once

#include <string>
#include <string_view>

// A number text as NumberText writes it ("167.64", "-0.25", "1.5E+20"), written
// with exactly `decimals` decimals (1 or more) and integer digits only when the
// integer part is not 0: "167.64", "-.25", ".00", "150000000000000000000.00".
// The text must not hold more decimals than asked for: round it first.
std::string FixedDecimalsText(std::string_view numberText, int decimals);

// A FixedDecimalsText with the 0 before the point that it leaves out, as a
// translated result writes it: "0.50", "-0.25", "0.00".
std::string WithWholeZero(std::string fixedText);
