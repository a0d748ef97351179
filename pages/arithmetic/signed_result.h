#pragma once

#include <string>
#include <string_view>

// Negative lengths and weights are shown as the result for their magnitude with
// a minus sign in front, except when the magnitude shows as nothing at all
// (zeroText: the text of a zero result), so that no "-" stands alone.
std::string WithSign(bool negative, std::string magnitudeText, std::string_view zeroText = {});
