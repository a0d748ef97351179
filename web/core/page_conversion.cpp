#include "web/core/page_conversion.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/quoted.h"
#include "engine/scale_tables.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "pages/page_values.h"

namespace {

// What an empty box that the conversion needs is asked for.
constexpr std::string_view kAskForNumber = N_("type a number, a fraction or a mixed number");

// The problem of a custom ratio, a whole sentence.
std::string RatioOutOfRange() {
    return std::string(Translate(CustomRatioOutOfRange()));
}

std::string Message(const ValueCheck& check) {
    if (check.problem == CustomRatioOutOfRange()) {
        return RatioOutOfRange();
    }
    // Translators: a value typed into a converter's box, in quotes, and why
    // it is refused: "\"12abc\" is not a number, a fraction or a mixed number".
    const std::string_view pattern = Translate("{value} {problem}");
    return Fill(pattern, {{"value", QuotedValue(check.text)},
                          {"problem", std::string(Translate(check.problem))}});
}

// The option array whose custom ratio the box holds, or none.
const OptionBinding* CustomRatioOf(const PageDescriptor& page, std::string_view box) {
    for (const OptionBinding& binding : page.options) {
        if (!box.empty() && CustomBoxOf(page, binding.array) == box) {
            return &binding;
        }
    }
    return nullptr;
}

}  // namespace

std::variant<Globals, std::string> ChoicesOn(const PageDescriptor& page, const FlatObject& chosen) {
    Globals choices;
    for (const OptionBinding& binding : page.options) {
        choices.*binding.field = binding.start;
    }
    for (const auto& [array, member] : chosen) {
        const std::string_view name = array;
        const auto binding =
            std::find_if(page.options.begin(), page.options.end(),
                         [name](const OptionBinding& bound) { return bound.array == name; });
        if (binding == page.options.end()) {
            return "the page has no options " + QuotedValue(array);
        }
        const long long* index = std::get_if<long long>(&member);
        const std::vector<int> indexes = OptionIndexes(page, array);
        if (index == nullptr ||
            std::find(indexes.begin(), indexes.end(), *index) == indexes.end()) {
            return "the options " + QuotedValue(array) + " have no such Index";
        }
        choices.*binding->field = static_cast<Choice>(*index);
    }
    return choices;
}

PageConversion ConvertOnPage(const PageDescriptor& descriptor, const Globals& choices,
                             const FlatObject& texts) {
    const std::span<const TextBox> boxes = descriptor.convert.texts;
    std::vector<std::string> handed(boxes.size());
    std::vector<std::size_t> valueBoxes;  // in the order of the command line's values
    PageConversion conversion;
    bool anyValue = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string_view control = boxes[i].control;
        const std::string_view typed = MemberText(texts, control);
        const OptionBinding* custom = CustomRatioOf(descriptor, control);
        const bool list = boxes[i].source == TextSource::ListEntry;
        if (control == descriptor.common.resultBox ||
            (custom != nullptr && choices.*custom->field != kCustomScaleIndex)) {
            continue;
        }
        if (custom == nullptr) {
            valueBoxes.push_back(i);
        }
        // An empty box reads as nothing, as a value left out on the command
        // line does; so does a list with no entry picked. The custom scale
        // chosen needs its ratio.
        if (TrimBlanks(typed).empty()) {
            if (custom != nullptr) {
                conversion.problems.push_back({std::string(control), RatioOutOfRange()});
            }
            continue;
        }
        const ValueCheck check = custom != nullptr ? CheckCustomRatio(typed)
                                 : list            ? CheckFractionEntry(typed)
                                                   : CheckNumber(typed);
        if (!check.problem.empty()) {
            conversion.problems.push_back({std::string(control), Message(check)});
            continue;
        }
        handed[i] = check.text;
        // "(none)", the list's one entry of value 0, gives no value.
        anyValue = anyValue || (custom == nullptr && (!list || check.value != 0));
    }
    if (conversion.problems.empty() && !anyValue) {
        conversion.problems.push_back({std::string(boxes[valueBoxes.front()].control),
                                       std::string(Translate(kAskForNumber))});
    }
    if (!conversion.problems.empty()) {
        return conversion;
    }
    std::vector<std::string> given;
    given.reserve(valueBoxes.size());
    for (const std::size_t i : valueBoxes) {
        given.push_back(handed[i]);
    }
    descriptor.convert.convert(choices, handed);
    const auto resultBox = std::find_if(boxes.begin(), boxes.end(), [&](const TextBox& box) {
        return box.control == descriptor.common.resultBox;
    });
    std::string& result = handed[static_cast<std::size_t>(resultBox - boxes.begin())];
    result.erase(result.find_last_not_of(' ') + 1);
    if (result.empty()) {
        const std::vector<std::string_view> values(given.begin(), given.end());
        conversion.reason = WhyEmpty(descriptor, values);
    }
    conversion.result = std::move(result);
    return conversion;
}
