#pragma once

#include <string_view>

#include "tools/decoder/decoder_answer.h"

// A locomotive's address as a DCC decoder keeps it. A long address A is kept
// in CV17 = 192 + floor(A / 256) and CV18 = A mod 256, the two top bits of
// CV17 marking it long; an address up to 127 may instead be the short address
// in CV1. A consist's address is kept in CV19, its top bit set when the
// locomotive runs reversed in the consist; 0 there means no consist.

inline constexpr int kLowestAddress = 1;
inline constexpr int kHighestAddress = 10239;  // CV17 = 231, CV18 = 255
inline constexpr int kHighestShortAddress = 127;
inline constexpr int kLongAddressMark = 192;  // CV17 of the long addresses below 256

// "CV17 = 196, CV18 = 210"; for an address up to 127 also its short form:
// "CV17 = 192, CV18 = 3, or CV1 = 3 as a short address".
DecoderAnswer AddressCvs(std::string_view address);

// The long address that CV17 and CV18 hold: "long address 1234".
DecoderAnswer AddressOfCvs(std::string_view cv17, std::string_view cv18);

// CV19 for a consist address from 0 to 127: "CV19 = 231" for 103 reversed;
// "CV19 = 0 (no consist)", whichever way the locomotive would run.
DecoderAnswer ConsistCv19(std::string_view address, bool reversed);
