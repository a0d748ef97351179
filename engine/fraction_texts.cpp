/*
 * Holds the texts of k/32 inch and builds the fraction list from them at compile time: entry 0 is
 * the no-fraction entry, and entry k is k/32 in lowest terms. ThirtySecondsText reads the table,
 * and FractionListInShort translates the list's ends for messages.
 */
#include "engine/fraction_texts.h"

#include <array>

namespace {

// k/32 in lowest terms, for k = 1 .. 31.
constexpr std::array<std::string_view, kThirtySecondsPerInch - 1> kThirtySecondsTexts{
    "1/32",  "1/16",  "3/32",  "1/8", "5/32",  "3/16",  "7/32",  "1/4",
    "9/32",  "5/16",  "11/32", "3/8", "13/32", "7/16",  "15/32", "1/2",
    "17/32", "9/16",  "19/32", "5/8", "21/32", "11/16", "23/32", "3/4",
    "25/32", "13/16", "27/32", "7/8", "29/32", "15/16", "31/32",
};

constexpr std::array<std::string_view, kThirtySecondsPerInch> kListEntries = [] {
    std::array<std::string_view, kThirtySecondsPerInch> entries{};
    entries[kNoFractionListIndex] = kNoFractionEntry;
    for (std::size_t k = 1; k < entries.size(); ++k) {
        entries[k] = kThirtySecondsTexts[k - 1];
    }
    return entries;
}();

}  // namespace

std::string_view ThirtySecondsText(int k) {
    // Also rejects 0 and 32, so a step that rounds to nothing or to a full inch gets an empty
    // text.
    if (k < 1 || k >= kThirtySecondsPerInch) {
        return {};
    }
    return kThirtySecondsTexts[static_cast<std::size_t>(k - 1)];
}

std::span<const std::string_view> FractionListEntries() {
    return kListEntries;
}

std::string FractionListInShort() {
    constexpr std::size_t kFirst = 4;
    constexpr std::size_t kLast = 2;
    std::string list;
    for (std::size_t i = 0; i < kFirst; ++i) {
        list.append(i == 0 ? "" : ", ").append(Translate(kListEntries[i]));
    }
    list.append(" ...");
    // Starts at position 30, giving "15/16" and "31/32"; the first follows " ..." with a space,
    // not a comma.
    for (std::size_t i = kListEntries.size() - kLast; i < kListEntries.size(); ++i) {
        list.append(i == kListEntries.size() - kLast ? " " : ", ")
            .append(Translate(kListEntries[i]));
    }
    return list;
}
