/*
 * Turns a form description's captions and texts into what the browser page shows and speaks,
 * translating first and then dropping access-key marks and outer spaces, and turns a caption into
 * a lower-case, hyphen-joined address.
 */
#include "web/core/captions.h"

#include <cctype>

#include "language/translation.h"

std::string ShownCaption(std::string_view caption) {
    const std::string_view translated = Translate(caption);
    std::string shown;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        // An "&" with a character after it is dropped and that character kept, so "&&" gives "&"
        // and "&Save" gives "Save"; a final lone "&" stays.
        if (translated[i] == '&' && i + 1 < translated.size()) {
            ++i;
        }
        shown += translated[i];
    }
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

std::string ShownText(std::string_view text) {
    return std::string(Translate(text));
}

std::string SpokenName(const forms::ControlSpec& row) {
    return ShownCaption(row.accessibleName.empty() ? row.caption : row.accessibleName);
}

std::string AddressOfCaption(std::string_view caption) {
    std::string address;
    bool apart = false;
    for (const char c : caption) {
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
            address += apart && !address.empty() ? "-" : "";
            address += lower;
            apart = false;
        } else {
            // Runs of other characters collapse to one hyphen, added only before the next letter
            // or digit, so ", Hello  World!" gives "hello-world".
            apart = true;
        }
    }
    return address;
}
