#pragma once

#include <string>
#include <string_view>

// A text made while the program runs, kept until it ends, so that a layout
// row or a problem can point at it as it points at a text written in the
// code. The same text is kept once, whichever language made it.
std::string_view KeptText(std::string text);
