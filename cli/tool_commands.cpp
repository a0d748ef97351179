#include "cli/tool_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/arguments.h"
#include "engine/named_scales.h"
#include "engine/quoted.h"
#include "tools/figures/pdf_file.h"
#include "tools/figures/svg_file.h"
#include "tools/rule/rule_sheet.h"
#include "tools/speed/scale_speed.h"

namespace {

constexpr std::string_view kMph = "--mph";
constexpr std::string_view kKmh = "--kmh";
constexpr std::string_view kTable = "--table";
constexpr std::string_view kOutput = "--output";

// --mph or --kmh, whichever was given.
std::optional<SpeedUnit> WantedSpeedUnit(const Request& request) {
    if (IsGiven(request, kMph)) {
        return SpeedUnit::Mph;
    }
    if (IsGiven(request, kKmh)) {
        return SpeedUnit::Kmh;
    }
    return std::nullopt;
}

SpeedUnit SpeedUnitNamed(std::string_view name) {
    return name == SpeedUnitName(SpeedUnit::Kmh) ? SpeedUnit::Kmh : SpeedUnit::Mph;
}

ModelDistance DistanceOf(const Request& request, std::string_view text) {
    const std::string_view unit = OptionText(request, "--unit");
    const auto found =
        std::find_if(kDistanceUnits.begin(), kDistanceUnits.end(),
                     [unit](const DistanceUnit& entry) { return entry.name == unit; });
    return {text, static_cast<std::size_t>(found - kDistanceUnits.begin()),
            ReadScaleName(OptionText(request, "--scale")).ratio};
}

// How many values speed takes with the options given: DISTANCE and SECONDS,
// or DISTANCE alone with a speed or a table.
std::size_t SpeedValues(const Request& request) {
    return WantedSpeedUnit(request) || IsGiven(request, kTable) ? 1 : 2;
}

// Why `count` values do not suit the options given, or empty.
std::string SpeedValueCountProblem(const Request& request, std::size_t count) {
    const std::size_t expected = SpeedValues(request);
    if (count == expected) {
        return {};
    }
    return std::string(count < expected ? "missing value: " : "too many values: ") +
           (expected == 2 ? "speed takes DISTANCE SECONDS"
                          : "with --mph, --kmh or --table, speed takes DISTANCE alone");
}

ToolAnswer FromSpeedAnswer(SpeedAnswer answer) {
    if (!answer.problem.empty()) {
        return {{}, std::move(answer.problem)};
    }
    return {{std::move(answer.text)}, {}};
}

enum class SheetFormat { Pdf, Svg };

std::optional<SheetFormat> FormatOf(std::string_view file) {
    const auto endsWith = [file](std::string_view ending) {
        return file.size() > ending.size() &&
               std::equal(
                   ending.begin(), ending.end(), file.end() - ending.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (endsWith(".pdf")) {
        return SheetFormat::Pdf;
    }
    if (endsWith(".svg")) {
        return SheetFormat::Svg;
    }
    return std::nullopt;
}

// Writes the whole content to the file, created or emptied first; the
// reason when that fails.
std::string WriteFile(std::string_view file, std::string_view content) {
    const int fd =
        ::open(std::string(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return std::strerror(errno);
    }
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            const int error = errno;
            ::close(fd);
            return std::strerror(error);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::close(fd) == 0 ? std::string() : std::strerror(errno);
}

}  // namespace

ToolAnswer ScaleSpeed(const Request& request, std::span<const std::string_view> values) {
    if (std::string problem = SpeedValueCountProblem(request, values.size()); !problem.empty()) {
        return {{}, std::move(problem)};
    }
    const ModelDistance distance = DistanceOf(request, values[0]);
    if (IsGiven(request, kTable)) {
        TimingTable table = TimingTableFor(distance, SpeedUnitNamed(OptionText(request, kTable)));
        return {std::move(table.lines), std::move(table.problem)};
    }
    if (const std::optional<SpeedUnit> unit = WantedSpeedUnit(request)) {
        return FromSpeedAnswer(SecondsAtSpeed(
            distance, OptionText(request, *unit == SpeedUnit::Mph ? kMph : kKmh), *unit));
    }
    return FromSpeedAnswer(MeasuredSpeed(distance, values[1]));
}

std::string CheckSpeedRequest(const Request& request) {
    const int speeds = (IsGiven(request, kMph) ? 1 : 0) + (IsGiven(request, kKmh) ? 1 : 0) +
                       (IsGiven(request, kTable) ? 1 : 0);
    if (speeds > 1) {
        return "give one of --mph, --kmh and --table";
    }
    if (IsGiven(request, kTable) && request.action == Action::ConvertList) {
        return "--table takes one DISTANCE, not a list";
    }
    if (request.action == Action::Convert) {
        return SpeedValueCountProblem(request, request.values.size());
    }
    return {};
}

ToolAnswer WriteScaleRule(const Request& request, std::span<const std::string_view>) {
    const ScaleNameReading scale = ReadScaleName(OptionText(request, "--scale"));
    const RuleSheet sheet = LayOutRuleSheet(
        {scale.ratio, scale.name,
         OptionText(request, "--units") == "metres" ? RuleUnits::Metres : RuleUnits::Feet,
         OptionText(request, "--paper") == "letter" ? Paper::Letter : Paper::A4,
         IsGiven(request, "--landscape")});
    const std::string_view file = OptionText(request, kOutput);
    const std::optional<std::string> content =
        FormatOf(file) == SheetFormat::Pdf ? SheetPdf(sheet) : SheetSvg(sheet);
    if (!content) {
        return {{}, "cannot draw the sheet"};
    }
    if (const std::string problem = WriteFile(file, *content); !problem.empty()) {
        return {{}, QuotedValue(file) + ": " + problem};
    }
    return {};
}

std::string CheckRuleRequest(const Request& request) {
    if (!IsGiven(request, kOutput)) {
        return "rule needs --output FILE.pdf or --output FILE.svg";
    }
    if (!FormatOf(OptionText(request, kOutput))) {
        return Quoted(OptionText(request, kOutput)) +
               " is not a file for '--output': its name ends in .pdf or .svg";
    }
    return {};
}

ToolAnswer ListScales(const Request&, std::span<const std::string_view>) {
    ToolAnswer answer;
    for (const NamedScale& scale : NamedScales()) {
        answer.lines.push_back(std::string(scale.name) + "\t" + RatioText(scale.ratio) + "\t" +
                               std::string(scale.standard));
    }
    return answer;
}
