#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/decoder/decoder_answer.h"

// CV29, a locomotive decoder's configuration: one bit per setting. Bit 6 is
// reserved, and bit 7 set makes it an accessory decoder's CV29, whose other
// bits mean other things.

struct Cv29Setting {
    int bit;                 // its value in CV29: 1, 2, 4 ...
    std::string_view clear;  // what the bit clear means: "direction normal"
    std::string_view set;    // what the bit set means: "direction reversed"
};

// In the order of their bits, from bit 0.
inline constexpr std::array<Cv29Setting, 6> kCv29Settings{{
    {1, "direction normal", "direction reversed"},
    {2, "14 speed steps", "28/128 speed steps"},
    {4, "analog operation off", "analog operation on"},
    {8, "RailCom off", "RailCom on"},
    {16, "speed curve from CV2, CV5 and CV6", "speed table from CV67 to CV94"},
    {32, "short address in CV1", "long address in CV17 and CV18"},
}};

// "CV29 = 38"
std::string Cv29Line(int value);

// What a CV29 value from 0 to 255 makes a locomotive decoder do, one clause
// per setting in the order of the bits: "direction normal; 28/128 speed steps;
// analog operation on; ...". A value with bit 7 set is said to be an
// accessory decoder's.
DecoderAnswer Cv29Meaning(std::string_view value);
