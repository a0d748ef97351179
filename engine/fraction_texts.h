#pragma once

#include <span>
#include <string>
#include <string_view>

#include "language/translation.h"

// The fractions of an inch that the program writes and lists: k/32 in lowest
// terms. The rounding ladders and the fraction list of the second page share
// them.

inline constexpr int kThirtySecondsPerInch = 32;

// The fraction list's entry for no fraction at all, and its place in the
// list; a catalogue's text, which a list Translates where it shows it.
inline constexpr std::string_view kNoFractionEntry = N_("(none)");
inline constexpr int kNoFractionListIndex = 0;

// The text of k/32 of an inch in lowest terms, for k from 1 to 31:
// 1 gives "1/32", 8 gives "1/4", 16 gives "1/2", 31 gives "31/32"; any other
// k gives an empty text.
std::string_view ThirtySecondsText(int k);

// The fraction list's entries in order: "(none)", then "1/32" .. "31/32".
std::span<const std::string_view> FractionListEntries();

// The list in short, as messages and help name it, in the current language:
// its first four entries and its last two, "(none), 1/32, 1/16, 3/32 ...
// 15/16, 31/32".
std::string FractionListInShort();
