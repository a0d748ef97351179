#include "cli/conversion.h"

#include <cmath>

#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "pages/arithmetic/typed_number.h"

namespace {

// No page multiplies a value by more than about 1e8 (a mile at 1:1000 in
// 1/32 inch), so values below this cannot leave the range of numbers: an empty
// result from them means that the result rounds to nothing.
constexpr double kSurelyInRange = 1e280;

std::string QuotedValuesList(std::span<const std::string_view> values) {
    std::string quoted;
    for (const std::string_view value : values) {
        quoted.append(quoted.empty() ? "" : ", ").append(QuotedValue(value));
    }
    return quoted;
}

std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A tool's lines, one a line of the result.
Conversion ToolConversion(const Request& request, std::span<const std::string_view> values) {
    ToolAnswer answer = request.command->tool(request, values);
    if (!answer.problem.empty()) {
        return {{}, std::move(answer.problem)};
    }
    std::string result;
    for (const std::string& line : answer.lines) {
        result.append(result.empty() ? "" : "\n").append(line);
    }
    return {std::move(result), {}};
}

}  // namespace

std::string_view WhyEmpty(const Command& command, std::span<const std::string_view> values) {
    bool tiny = command.showsNothingWhenTiny;
    for (std::size_t i = 0; tiny && i < values.size(); ++i) {
        tiny = command.values[i].kind != ValueKind::Number ||
               std::fabs(ReadMixedNumber(values[i])) < kSurelyInRange;
    }
    return tiny ? "the result rounds to nothing" : "the result lies beyond the range of numbers";
}

Conversion ConvertValues(const Request& request, std::span<const std::string_view> values) {
    const Command& command = *request.command;
    if (command.tool != nullptr) {
        return ToolConversion(request, values);
    }
    CommandTexts texts;
    texts.customRatios = {request.customRatios[0], request.customRatios[1]};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ValueCheck check = command.values[i].kind == ValueKind::Number
                                     ? CheckNumber(values[i])
                                     : CheckFractionEntry(values[i]);
        if (!check.problem.empty()) {
            return {{}, QuotedValue(check.text) + " " + std::string(check.problem)};
        }
        texts.values[i] = check.text;
    }
    std::string result = command.convert(request.choices, texts);
    if (result.empty()) {
        const auto given = std::span(texts.values).first(values.size());
        return {{}, QuotedValuesList(given) + ": " + std::string(WhyEmpty(command, given))};
    }
    return {WithoutTrailingBlanks(std::move(result)), {}};
}
