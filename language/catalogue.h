#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A message catalogue as msgfmt compiles it (a GNU .mo file, built into the
// program): the translations of the source texts, found by binary search in
// msgfmt's sorted table. A text with a context is found as
// "context\x04text", a plural by its singular.
class Catalogue {
  public:
    using PluralRule = unsigned long (*)(unsigned long count);

    // Data that is not a .mo file of this machine's byte order gives an empty
    // catalogue: the source texts then stand.
    Catalogue(std::span<const unsigned char> mo, PluralRule pluralRule);

    // The translation of a key, or nothing where the catalogue has none.
    std::optional<std::string_view> Find(std::string_view key) const;

    // The form of a plural translation for a count, by the language's rule;
    // nothing where the translation has no such form.
    std::optional<std::string_view> PluralForm(std::string_view translation,
                                               unsigned long count) const;

  private:
    std::string_view StringAt(std::uint32_t tableOffset, std::uint32_t index) const;

    std::span<const unsigned char> mo_;
    PluralRule pluralRule_;
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;
    std::uint32_t translations_ = 0;
};
