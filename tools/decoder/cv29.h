#pragma once

#include <array>
#include <string>
#include <string_view>

#include "language/translation.h"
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
    {1, N_("direction normal"), N_("direction reversed")},
    {2, N_("14 speed steps"), N_("28/128 speed steps")},
    {4, N_("analog operation off"), N_("analog operation on")},
    {8, N_("RailCom off"), N_("RailCom on")},
    {16, N_("speed curve from CV2, CV5 and CV6"), N_("speed table from CV67 to CV94")},
    {32, N_("short address in CV1"), N_("long address in CV17 and CV18")},
}};

// "CV29 = 38"
std::string Cv29Line(int value);

// What a CV29 value from 0 to 255 makes a locomotive decoder do, one clause
// per setting in the order of the bits: "direction normal; 28/128 speed steps;
// analog operation on; ...", in the current language. A value with bit 7 set
// is said to be an accessory decoder's.
DecoderAnswer Cv29Meaning(std::string_view value);
