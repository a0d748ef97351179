/*
 * Reads a compiled .mo catalogue in place from the span it is given, so the span must outlive the
 * Catalogue and every view it returns. The constructor keeps the count and the two table offsets
 * only when the first header word is kMagic. Otherwise count_ stays 0 and Find finds nothing. Find
 * binary-searches the originals table and returns the translation at the same index, and
 * PluralForm picks one NUL-separated form of that translation. All reads go through WordAt and
 * StringAt, which give nothing or an empty view rather than read past the span.
 */
#include "language/catalogue.h"

#include <cstring>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// magic, revision, count, offset of the originals, offset of the translations
constexpr std::size_t kHeaderWords = 5;

std::optional<std::uint32_t> WordAt(std::span<const unsigned char> data, std::size_t offset) {
    std::uint32_t word = 0;
    // Testing offset > size first keeps size - offset from wrapping; with 10 bytes, offset 8
    // leaves 2, too few for a word.
    if (offset > data.size() || data.size() - offset < sizeof word) {
        return std::nullopt;
    }
    // memcpy reads the word at any alignment, in this machine's byte order.
    std::memcpy(&word, data.data() + offset, sizeof word);
    return word;
}

// A .mo original ends at its first NUL: the plural, if any, follows it.
std::string_view Singular(std::string_view original) {
    return original.substr(0, original.find('\0'));
}

}  // namespace

Catalogue::Catalogue(std::span<const unsigned char> mo, PluralRule pluralRule)
    : mo_(mo), pluralRule_(pluralRule) {
    std::uint32_t header[kHeaderWords] = {};
    for (std::size_t word = 0; word < kHeaderWords; ++word) {
        const auto value = WordAt(mo, word * sizeof(std::uint32_t));
        if (!value) {
            return;
        }
        header[word] = *value;
    }
    if (header[0] != kMagic) {
        return;
    }
    count_ = header[2];
    originals_ = header[3];
    translations_ = header[4];
}

std::string_view Catalogue::StringAt(std::uint32_t tableOffset, std::uint32_t index) const {
    // Each table entry is two words, length then offset, so entry i starts 8 * i bytes in; index
    // is widened first so the product is done in size_t.
    const std::size_t entry = tableOffset + std::size_t{index} * 2 * sizeof(std::uint32_t);
    const auto length = WordAt(mo_, entry);
    const auto offset = WordAt(mo_, entry + sizeof(std::uint32_t));
    if (!length || !offset || *offset > mo_.size() || mo_.size() - *offset < *length) {
        return {};
    }
    return {reinterpret_cast<const char*>(mo_.data()) + *offset, *length};
}

std::optional<std::string_view> Catalogue::Find(std::string_view key) const {
    // The empty text's entry is the catalogue's header, not a translation.
    if (key.empty()) {
        return std::nullopt;
    }
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::string_view original = Singular(StringAt(originals_, middle));
        if (original == key) {
            return StringAt(translations_, middle);
        }
        // The search relies on the originals being sorted as string_view compares them.
        if (original < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> Catalogue::PluralForm(std::string_view translation,
                                                      unsigned long count) const {
    unsigned long form = pluralRule_(count);
    std::size_t start = 0;
    // Each pass skips one form: for the text a, NUL, b, NUL, c and form 2, start lands on c; a
    // form past the last one gives nothing.
    while (form > 0) {
        const std::size_t end = translation.find('\0', start);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        start = end + 1;
        --form;
    }
    return Singular(translation.substr(start));
}
