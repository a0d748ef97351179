/*
 * Implements ExpectConversion. It finds the case's page descriptor, sets each clicked option
 * array's choice field in a fresh Globals, and lays the typed texts into a vector ordered like the
 * Convert's text boxes. It then runs the Convert on that vector and compares the shown texts.
 * FieldOf and PositionOf map the case's names to the descriptor's bindings and throw on any name
 * the page lacks.
 */
#include "tests/conversions/page_arithmetic.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/converter_pages.h"

namespace {

// Returns the Globals member pointer bound to the named option array.
ChoiceField FieldOf(const PageDescriptor& page, std::string_view array) {
    for (const OptionBinding& binding : page.options) {
        if (binding.array == array) {
            return binding.field;
        }
    }
    throw std::invalid_argument(std::string(array) + " is no option array of the page");
}

std::size_t PositionOf(const PageDescriptor& page, std::string_view control) {
    const auto texts = page.convert.texts;
    const auto found = std::find_if(texts.begin(), texts.end(), [control](const TextBox& text) {
        return text.control == control;
    });
    if (found == texts.end()) {
        throw std::invalid_argument(std::string(control) + " is no text of the page's Convert");
    }
    // The index into page.convert.texts is also the text's position in the vector handed to
    // convert.
    return static_cast<std::size_t>(found - texts.begin());
}

}  // namespace

void ExpectConversion(const PageCase& row) {
    const PageDescriptor& page = *ConverterPages()[row.page];
    Globals choices;
    for (const auto& [array, index] : row.clicks) {
        // The clicked index is stored through a pointer to member, so one loop serves every option
        // array.
        choices.*FieldOf(page, array) = static_cast<Choice>(index);
    }
    std::vector<std::string> texts(page.convert.texts.size());
    // A stale text in the result box shows whether Convert replaces it.
    texts[PositionOf(page, page.common.resultBox)] = "earlier result";
    for (const auto& [control, text] : row.typed) {
        texts[PositionOf(page, control)] = text;
    }

    page.convert.convert(choices, texts);

    for (const auto& [control, text] : row.shown) {
        // The control name is streamed into the failure message so the mismatching box is named.
        EXPECT_EQ(texts[PositionOf(page, control)], text) << control;
    }
}
