# Writes OUTPUT, the C++ source of the built-in catalogues: for each language
# of LANGUAGES the .mo file msgfmt compiled into MO_DIR, as bytes, and the
# plural rule of its po/<language>.po header (a C expression in n) as a
# function.
#   cmake -DLANGUAGES=de;fr -DPO_DIR=... -DMO_DIR=... -DOUTPUT=... -P embed_catalogues.cmake
set(source "// Made by language/embed_catalogues.cmake from the catalogues of po/.\n")
string(APPEND source "#include <array>\n\n#include \"language/catalogues.h\"\n\nnamespace {\n\n")
set(entries "")
set(codes "\"en\"")
foreach(language IN LISTS LANGUAGES)
  file(READ ${MO_DIR}/${language}.mo bytes HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  file(READ ${PO_DIR}/${language}.po po)
  if(NOT po MATCHES "Plural-Forms: *nplurals *= *[0-9]+ *; *plural *= *([^;\\]+);")
    message(FATAL_ERROR "po/${language}.po: its header has no Plural-Forms")
  endif()
  set(rule "${CMAKE_MATCH_1}")
  string(APPEND source "const unsigned char kMo_${language}[] = {\n${bytes}};\n\n")
  string(APPEND source "unsigned long Plural_${language}([[maybe_unused]] unsigned long n) {\n")
  string(APPEND source "    return static_cast<unsigned long>(${rule});\n}\n\n")
  string(APPEND entries "    {\"${language}\", Catalogue(kMo_${language}, &Plural_${language})},\n")
  string(APPEND codes ", \"${language}\"")
endforeach()
list(LENGTH LANGUAGES count)
string(APPEND source "constexpr std::array<std::string_view, ${count} + 1> kCodes{${codes}};\n\n")
string(APPEND source "}  // namespace\n\n")
# Made on first use, so that a language can be chosen as early as a static
# initializer runs.
string(APPEND source "std::span<const LanguageCatalogue> BuiltInCatalogues() {\n")
string(APPEND source "    static const std::array<LanguageCatalogue, ${count}> catalogues{{\n${entries}}};\n")
string(APPEND source "    return catalogues;\n}\n")
string(APPEND source "std::span<const std::string_view> LanguageCodes() { return kCodes; }\n")
file(WRITE ${OUTPUT}.new "${source}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
