/*
 * Converts a list line by line. Each line from the LineReader is copied unchanged when blank or a
 * comment, reported when too long, and otherwise split on commas and tabs and handed to
 * ConvertValues. Every input line gives one output line in results, and a failure also gives a
 * numbered message in messages. The return value tells whether every line converted.
 */
#include "cli/list_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "cli/conversion.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

bool IsSeparator(char c) {
    return c == ',' || c == '\t';
}

// The values of a line; one more than a command takes is enough to tell that
// there are too many.
struct LineValues {
    // The extra slot catches one value more than kMostValues, so too many values are noticed
    // without splitting the rest of the line.
    std::array<std::string_view, kMostValues + 1> values{};
    std::size_t count = 0;
};

LineValues SplitValues(std::string_view line) {
    LineValues split;
    for (;;) {
        const auto separator = static_cast<std::size_t>(
            std::find_if(line.begin(), line.end(), IsSeparator) - line.begin());
        split.values[split.count++] = line.substr(0, separator);
        // Splitting stops at the line's end or when the slots are full. "3,5,7,9,11" gives count
        // 4, with "9" in the last slot and the rest unread, which is enough to reject it. A
        // trailing comma gives one empty value at the end.
        if (separator == line.size() || split.count == split.values.size()) {
            return split;
        }
        line.remove_prefix(separator + 1);
    }
}

bool IsCopiedUnchanged(std::string_view line) {
    // Only "#" as the very first byte marks a comment; "  # note" is not blank and goes to
    // conversion.
    return TrimBlanks(line).empty() || line.starts_with('#');
}

std::string LineNumberText(std::size_t number) {
    // 24 bytes hold the 20 digits of the largest 64-bit size_t.
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return std::string(digits.data(), end);
}

Conversion ConvertLine(const Request& request, std::string_view line) {
    const Command& command = *request.command;
    const LineValues split = SplitValues(line);
    // Only too many values are caught here; with fewer than the command has, the rest stay "" in
    // the texts handed to the page.
    if (split.count > command.values.size()) {
        return {{},
                Fill(Translate("too many values: {command} takes at most {count}, separated by "
                               "commas or tabs"),
                     {{"command", std::string(command.name)},
                      {"count", LineNumberText(command.values.size())}})};
    }
    return ConvertValues(request, std::span(split.values).first(split.count));
}

}  // namespace

bool ConvertList(const Request& request, LineReader& lines, Output& results, Output& messages) {
    // The message is the same for every too-long line, so it is filled once.
    const std::string tooLong = Fill(Translate("longer than {bytes} bytes; not converted"),
                                     {{"bytes", LineNumberText(LineReader::kLongestLine)}});
    bool allConverted = true;
    std::size_t number = 0;
    while (const std::optional<LineReader::Line> line = lines.Next()) {
        // Every line is counted, copied and too-long ones too, so a message's number is the line's
        // place in the input.
        ++number;
        // A too-long line has empty text, so it must be kept from IsCopiedUnchanged, which would
        // take it for blank and copy an empty line without a message.
        if (!line->tooLong && IsCopiedUnchanged(line->text)) {
            results.Write(line->text);
            results.Write("\n");
            continue;
        }
        const Conversion conversion =
            line->tooLong ? Conversion{{}, tooLong} : ConvertLine(request, line->text);
        // The input line comes first even when the line fails, so the output is the input, a tab
        // and nothing; a too-long line gives a tab alone.
        if (request.tsv) {
            results.Write(line->text);
            results.Write("\t");
        }
        results.Write(conversion.result);
        results.Write("\n");
        if (!conversion.problem.empty()) {
            allConverted = false;
            messages.Write(
                Fill(Translate("line {number}: {problem}"),
                     {{"number", LineNumberText(number)}, {"problem", conversion.problem}}) +
                "\n");
        }
    }
    return allConverted;
}
