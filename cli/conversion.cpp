#include "cli/conversion.h"

#include <algorithm>

#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "pages/converter_pages.h"
#include "pages/page_values.h"

namespace {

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

// The page the command stands for.
const PageDescriptor& PageOf(const Command& command) {
    const auto pages = ConverterPages();
    return **std::find_if(pages.begin(), pages.end(), [&command](const PageDescriptor* page) {
        return page->tabCaption == command.pageTitle;
    });
}

}  // namespace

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
        return {{}, QuotedValuesList(given) + ": " + WhyEmpty(PageOf(command), given)};
    }
    return {WithoutTrailingBlanks(std::move(result)), {}};
}
