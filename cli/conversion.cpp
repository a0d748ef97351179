/*
 * Turns one command's values into a Conversion. A tool's command goes to AnswerWithTool and the
 * program's own list to its list function; both come back as lines that LinesConversion joins with
 * newlines. A page's command has each value judged by CheckNumber or CheckFractionEntry, as its
 * slot's kind says, before the page's convert function gets the checked texts. A problem stops the
 * conversion and leaves the result empty.
 */
#include "cli/conversion.h"

#include "cli/tool_commands.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"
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
    // When the text is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A tool's lines, or the program's own list, one a line of the result.
Conversion LinesConversion(ToolLines answer) {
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

Conversion ConvertValues(const Request& request, std::span<const std::string_view> values) {
    const Command& command = *request.command;
    if (command.tool != nullptr) {
        return LinesConversion(AnswerWithTool(request, values));
    }
    if (command.list != nullptr) {
        return LinesConversion({command.list(), {}});
    }
    CommandTexts texts;
    texts.customRatios = {request.customRatios[0], request.customRatios[1]};
    // i indexes both command.values and texts.values without a check, so the caller keeps the
    // count within both, as conversion.h asks.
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
    // An empty result means the page gave no answer; WhyEmpty sees only the values given, not the
    // empty slots after them.
    if (result.empty()) {
        const auto given = std::span(texts.values).first(values.size());
        return {{}, QuotedValuesList(given) + ": " + WhyEmpty(*command.page, given)};
    }
    return {WithoutTrailingBlanks(std::move(result)), {}};
}
