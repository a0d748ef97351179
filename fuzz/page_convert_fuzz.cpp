#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion_state.h"
#include "fuzz/fuzz_target.h"
#include "pages/converter_pages.h"
#include "tests/support/page_boxes.h"
#include "tests/support/page_properties.h"

// Each page's Convert with every choice and every typed text taken from the
// input, which reads like this (so that the seeds can be written by hand):
//
//   line 1:  the page's tab number ("0" .. "6"), then one character per
//            choice field in the order of kChoiceFields, the choice being the
//            character's code less that of "0" ("7" is 7, ";" is 11, "/" is -1)
//   then:    the page's texts in the order of its Convert binding, one per
//            line; the last takes the rest of the input, and missing ones are
//            empty
//
// A missing choice is 0; any other byte is a choice too, -176 to 79, since
// a choice from outside the window must not break a page either.
namespace {

constexpr std::array<ChoiceField, 13> kChoiceFields{
    &Globals::ConvertFromChoice, &Globals::ConvertToChoice,        &Globals::FeetInchesChoice,
    &Globals::ConvertTo2Choice,  &Globals::RoundSelectChoice,      &Globals::ToScaleChoice,
    &Globals::FromScaleChoice,   &Globals::ConvertFromScaleChoice, &Globals::ConvertToScaleChoice,
    &Globals::InUnitsChoice,     &Globals::OutUnitsChoice,         &Globals::FromCorFChoice,
    &Globals::MassChoice,
};

Choice ChoiceOf(char character) {
    return static_cast<Choice>(static_cast<signed char>(character) - '0');
}

struct PageInput {
    std::size_t page = 0;
    Globals choices;
    std::vector<std::string> texts;
};

PageInput ReadPageInput(std::string_view input, std::size_t pageCount) {
    PageInput read;
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view header = input.substr(0, lineEnd);
    if (!header.empty()) {
        const int page = ChoiceOf(header.front()) % static_cast<int>(pageCount);
        read.page = static_cast<std::size_t>(page < 0 ? page + static_cast<int>(pageCount) : page);
    }
    for (std::size_t i = 0; i < kChoiceFields.size() && i + 1 < header.size(); ++i) {
        read.choices.*kChoiceFields[i] = ChoiceOf(header[i + 1]);
    }
    std::string_view rest = input.substr(std::min(lineEnd + 1, input.size()));
    const std::size_t textCount = ConverterPages()[read.page]->convert.texts.size();
    while (read.texts.size() + 1 < textCount && !rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        read.texts.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    read.texts.emplace_back(rest);
    read.texts.resize(textCount);
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PageInput input = ReadPageInput(bytes, ConverterPages().size());
    const PageDescriptor& page = *ConverterPages()[input.page];
    if (auto fault =
            ConvertFault(page, ConverterPageBoxes()[input.page], input.choices, input.texts)) {
        StopOnFault("page \"" + std::string(page.tabCaption) + "\": " + *fault);
    }
    return 0;
}
