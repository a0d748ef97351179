/*
 * Builds the table of commands the command line knows. Each converter page gets a command from its
 * descriptor, value slots, options, help example and a function that runs the page's arithmetic on
 * the given texts and returns its output box text. Every tool's commands follow, then "scales".
 * Commands() builds the table once into a static vector, and FindCommand searches it by name.
 * WithDefaultsFirst reorders each page option's names so the page's start choice comes first, and
 * DefaultIndex, DefaultText and the switch handling in arguments.cpp rely on that order.
 */
#include "cli/commands.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>

#include "cli/tool_commands.h"
#include "engine/fraction_texts.h"
#include "engine/named_scales.h"
#include "engine/scale_tables.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "pages/arithmetic/feet_inches_to_metric.h"
#include "pages/arithmetic/full_size_to_scale.h"
#include "pages/arithmetic/metric_to_feet_inches.h"
#include "pages/arithmetic/scale_to_full_size.h"
#include "pages/arithmetic/scale_to_scale.h"
#include "pages/arithmetic/temperature.h"
#include "pages/arithmetic/weight.h"
#include "pages/converter_pages.h"
#include "tools/tool_list.h"

namespace {

using std::string;

// ---- Values

constexpr std::array kLength{ValueSlot{"LENGTH"}};
constexpr std::array kDegrees{ValueSlot{"DEGREES"}};
// Only FRACTION is a FractionEntry, so the help adds a ValueNote for it alone.
constexpr std::array kFeetInches{ValueSlot{"FEET"}, ValueSlot{"INCHES"},
                                 ValueSlot{"FRACTION", ValueKind::FractionEntry}};
constexpr std::array kLargeSmall{ValueSlot{"LARGE"}, ValueSlot{"SMALL"}};

// ---- Option names, by the Index of the window's options, in Index order; a
// page's command takes the option its page starts with as the default.

constexpr std::array<OptionValue, 3> kMetricUnits{{{"m", 0}, {"cm", 1}, {"mm", 2}}};
// Each name maps to the Index of the window's option: "--nearest=16" selects Index 3.
constexpr std::array<OptionValue, 5> kNearest{{{"2", 0}, {"4", 1}, {"8", 2}, {"16", 3}, {"32", 4}}};
// A switch has two names. Giving the flag picks the one that is not the page's default.
constexpr std::array<OptionValue, 2> kFeetSwitch{{{"feet and inches", 0}, {"inches only", 1}}};
constexpr std::array<OptionValue, 3> kPlaces{{{"0", 0}, {"2", 1}, {"4", 2}}};
constexpr std::array<OptionValue, 6> kLengthUnits{
    {{"mi", 0}, {"ft", 1}, {"in", 2}, {"m", 3}, {"cm", 4}, {"mm", 5}}};
constexpr std::array<OptionValue, 6> kGroupings{
    {{"mi-ft-in", 0}, {"ft-in", 1}, {"in", 2}, {"m-cm-mm", 3}, {"cm-mm", 4}, {"mm", 5}}};
constexpr std::array<OptionValue, 2> kTemperatureScales{{{"c", 0}, {"f", 1}}};
constexpr std::array<OptionValue, 2> kWeightUnits{{{"lb", 0}, {"kg", 1}}};

// ---- Options of each command

constexpr std::array kMetricOptions{
    CommandOption{"--from", OptionKind::Choice, &Globals::ConvertFromChoice, "ConvertFrom",
                  kMetricUnits, 0, N_("unit of LENGTH")},
    CommandOption{"--nearest", OptionKind::Choice, &Globals::ConvertToChoice, "ConvertTo", kNearest,
                  0, N_("round to the nearest 1/N inch")},
    CommandOption{"--feet", OptionKind::Switch, &Globals::FeetInchesChoice, "FeetInches",
                  kFeetSwitch, 0, N_("feet and inches; without it, inches only")},
};

constexpr std::array kFeetInchesOptions{
    CommandOption{"--to", OptionKind::Choice, &Globals::ConvertTo2Choice, "ConvertTo2",
                  kMetricUnits, 0, N_("unit of the result")},
    CommandOption{"--places", OptionKind::Choice, &Globals::RoundSelectChoice, "RoundSelect",
                  kPlaces, 0, N_("decimal places of the result")},
};

// The same --unit flag serves three pages; only the window array differs. WithDefaultsFirst uses
// that array to find the page's start unit.
constexpr CommandOption UnitOption(std::string_view array) {
    return {"--unit", OptionKind::Choice,  &Globals::InUnitsChoice, array, kLengthUnits,
            0,        N_("unit of LENGTH")};
}
constexpr CommandOption GroupingOption(std::string_view array) {
    return {"--as", OptionKind::Choice,       &Globals::OutUnitsChoice, array, kGroupings,
            0,      N_("units of the result")};
}
// A scale option lists no names here. WithDefaultsFirst gives it one, the start scale's caption,
// and customBox picks which customRatios entry holds a 1:R ratio.
constexpr CommandOption ScaleOption(std::string_view flag, Choice Globals::*field,
                                    std::string_view array, std::size_t customBox,
                                    std::string_view meaning) {
    return {flag, OptionKind::Scale, field, array, {}, customBox, meaning};
}

constexpr std::array kToScaleOptions{
    UnitOption("InUnits"),
    ScaleOption("--scale", &Globals::ToScaleChoice, "ToScale", 0, N_("scale of the model")),
    GroupingOption("OutUnits2"),
};

constexpr std::array kFromScaleOptions{
    UnitOption("ScaleUnits"),
    ScaleOption("--scale", &Globals::FromScaleChoice, "FromScale", 0, N_("scale of the model")),
    GroupingOption("OutUnits"),
};

constexpr std::array kScaleToScaleOptions{
    UnitOption("ScaleInUnits"),
    ScaleOption("--from-scale", &Globals::ConvertFromScaleChoice, "ConvertFromScale", 0,
                N_("scale of LENGTH")),
    ScaleOption("--to-scale", &Globals::ConvertToScaleChoice, "ConvertToScale", 1,
                N_("scale of the result, which comes in the unit family of LENGTH")),
};

constexpr std::array kTemperatureOptions{
    CommandOption{"--from", OptionKind::Choice, &Globals::FromCorFChoice, "FromCorF",
                  kTemperatureScales, 0, N_("scale of DEGREES: Celsius or Fahrenheit")},
};

constexpr std::array kWeightOptions{
    CommandOption{"--from", OptionKind::Choice, &Globals::MassChoice, "Mass", kWeightUnits, 0,
                  N_("pounds and ounces, or kilograms and grams")},
};

// ---- The page arithmetic, each with its page's texts

string MetricToFeetInches(const Globals& choices, const CommandTexts& texts) {
    // Only the text of the page's output box is kept as the command's result.
    return ConvertMetricToFeetInches(choices, {string(texts.values[0]), {}}).OutputValue;
}

string FeetInchesToMetric(const Globals& choices, const CommandTexts& texts) {
    // The values go in slot order: FEET, INCHES, FRACTION.
    return ConvertFeetInchesToMetric(
               choices,
               {string(texts.values[0]), string(texts.values[1]), string(texts.values[2]), {}})
        .OutputValue2;
}

string FullSizeToScale(const Globals& choices, const CommandTexts& texts) {
    // Custom box 0 is the one --scale fills.
    return ConvertFullSizeToScale(choices,
                                  {string(texts.values[0]), string(texts.customRatios[0]), {}})
        .OutputValue3;
}

string ScaleToFullSize(const Globals& choices, const CommandTexts& texts) {
    return ConvertScaleToFullSize(choices,
                                  {string(texts.values[0]), string(texts.customRatios[0]), {}})
        .OutputValue5;
}

string ScaleToScale(const Globals& choices, const CommandTexts& texts) {
    // Boxes 0 and 1 hold what --from-scale and --to-scale gave as custom ratios.
    return ConvertScaleToScale(choices, {string(texts.values[0]),
                                         string(texts.customRatios[0]),
                                         string(texts.customRatios[1]),
                                         {}})
        .OutputValue7;
}

string Temperature(const Globals& choices, const CommandTexts& texts) {
    return ConvertTemperature(choices, {string(texts.values[0]), {}}).OutputValue4;
}

string Weight(const Globals& choices, const CommandTexts& texts) {
    return ConvertWeight(choices, {string(texts.values[0]), string(texts.values[1]), {}})
        .OutputValue6;
}

// ---- Examples for the help

constexpr std::array<std::string_view, 3> kMetricExample{"100", "--feet", "--nearest=16"};
constexpr std::array<std::string_view, 3> kFeetInchesExample{"5", "6 1/2", "3/8"};
constexpr std::array<std::string_view, 3> kToScaleExample{"40", "--scale", "HO"};
constexpr std::array<std::string_view, 5> kFromScaleExample{"5.5", "--unit", "in", "--scale",
                                                            "1:87.1"};
constexpr std::array<std::string_view, 5> kScaleToScaleExample{"10", "--from-scale", "HO",
                                                               "--to-scale", "N"};
constexpr std::array<std::string_view, 1> kTemperatureExample{"37"};
// Options may come before the values, as the parser allows.
constexpr std::array<std::string_view, 3> kWeightExample{"--from", "kg", "1"};
// A page's command: the page it stands for, and what the command line adds.
struct PageCommand {
    const PageDescriptor* page;
    std::string_view summary;
    std::span<const ValueSlot> values;
    // This counts the values that must be given. The rest of the slots, counted in order, are
    // optional.
    std::size_t requiredValues;
    std::span<const CommandOption> options;
    ConvertFunction convert;
    std::span<const std::string_view> example;
};

// This order is the order of the page commands in Commands() and in the help.
constexpr std::array kPageCommands{
    PageCommand{&kMetricToFeetInchesPage, N_("a metric length to inches, or to feet and inches"),
                kLength, 1, kMetricOptions, &MetricToFeetInches, kMetricExample},
    PageCommand{&kFeetInchesToMetricPage,
                N_("feet, inches and a fraction of an inch to a metric length"), kFeetInches, 1,
                kFeetInchesOptions, &FeetInchesToMetric, kFeetInchesExample},
    PageCommand{&kFullSizeToScalePage, N_("a full-size length to its length on a model"), kLength,
                1, kToScaleOptions, &FullSizeToScale, kToScaleExample},
    PageCommand{&kScaleToFullSizePage,
                N_("a length on a model to the full-size length it stands for"), kLength, 1,
                kFromScaleOptions, &ScaleToFullSize, kFromScaleExample},
    PageCommand{&kTemperaturePage, N_("Celsius to Fahrenheit, or back, to 0.1 degree"), kDegrees, 1,
                kTemperatureOptions, &Temperature, kTemperatureExample},
    PageCommand{&kWeightPage, N_("pounds and ounces to kilograms and grams, or back"), kLargeSmall,
                1, kWeightOptions, &Weight, kWeightExample},
    PageCommand{&kScaleToScalePage, N_("a model length at one scale to the same length at another"),
                kLength, 1, kScaleToScaleOptions, &ScaleToScale, kScaleToScaleExample},
};

// scales: the named scales, one a line: name, ratio and standard, parted by tabs.
std::vector<std::string> ScaleLines() {
    // Each scale's standard is translated when the command runs.
    std::vector<std::string> lines;
    for (const NamedScale& scale : NamedScales()) {
        lines.push_back(std::string(scale.name) + "\t" + RatioText(scale.ratio) + "\t" +
                        std::string(Translate(scale.standard)));
    }
    return lines;
}

// The options of a page's command, each with its names in the order the
// help lists them: the one the page starts with, the default, first. A scale
// option is named by the start scale's caption. They stay put for the run.
std::span<const CommandOption> WithDefaultsFirst(const PageCommand& page) {
    // Deques keep earlier elements in place when more are added, and the storage is static, so
    // every span returned here stays valid for the run.
    static std::deque<std::vector<OptionValue>> names;
    static std::deque<std::vector<CommandOption>> options;
    std::vector<CommandOption>& made =
        options.emplace_back(page.options.begin(), page.options.end());
    for (CommandOption& option : made) {
        // The page's binding for the option's window array gives the Index the page starts on.
        const Choice start = BindingOf(*page.page, option.windowArray)->start;
        std::vector<OptionValue>& ordered = names.emplace_back();
        if (option.kind == OptionKind::Scale) {
            ordered.push_back({kScales[static_cast<std::size_t>(start)].caption, start});
        } else {
            // Two passes put the start name first and keep the others in their given order. If a
            // page started kPlaces on Index 1, the names would read "2", "0", "4".
            std::copy_if(option.values.begin(), option.values.end(), std::back_inserter(ordered),
                         [start](const OptionValue& value) { return value.index == start; });
            std::copy_if(option.values.begin(), option.values.end(), std::back_inserter(ordered),
                         [start](const OptionValue& value) { return value.index != start; });
        }
        // The option now views the reordered names held in the static deque.
        option.values = ordered;
    }
    return made;
}

std::vector<Command> MakeCommands() {
    std::vector<Command> commands;
    for (const PageCommand& page : kPageCommands) {
        Command command{page.page->name,         page.summary, page.values, page.requiredValues,
                        WithDefaultsFirst(page), page.example};
        command.page = page.page;
        command.convert = page.convert;
        commands.push_back(command);
    }
    // Tool commands follow all page commands, so a page command wins a name clash in FindCommand.
    for (const ToolDescription* tool : Tools()) {
        for (const ToolCommand& command : tool->commands) {
            commands.push_back(ToolCommandOf(*tool, command));
        }
    }
    Command scales{
        "scales", N_("the named scales, one a line: name, ratio and standard"), {}, 0, {}, {},
        false};
    // The "scales" command prints these lines instead of converting anything.
    scales.list = &ScaleLines;
    commands.push_back(scales);
    return commands;
}

}  // namespace

Choice DefaultIndex(const CommandOption& option) {
    // After WithDefaultsFirst the first name is the page's start choice. Choice 0 is used when an
    // option has no names.
    return option.values.empty() ? Choice{0} : option.values.front().index;
}

std::string_view DefaultText(const CommandOption& option) {
    return option.values.empty() ? std::string_view{} : option.values.front().name;
}

// Optional values nest. With FEET, INCHES, FRACTION and 1 required, the loop builds "FEET [INCHES
// [FRACTION", and the closing step adds 3 - 1 = 2 brackets to give "FEET [INCHES [FRACTION]]".
std::string ValueSynopsis(const Command& command) {
    std::string synopsis;
    for (std::size_t i = 0; i < command.values.size(); ++i) {
        synopsis.append(i == 0 ? "" : " ").append(i < command.requiredValues ? "" : "[");
        synopsis.append(command.values[i].name);
    }
    return synopsis.append(command.values.size() - command.requiredValues, ']');
}

std::string ValueNote(const ValueSlot& value) {
    // Only a fraction-list entry gets a note; other values get empty text.
    if (value.kind != ValueKind::FractionEntry) {
        return {};
    }
    return Fill(Translate("{value} is an entry of the page's fraction list: {entries}."),
                {{"value", std::string(value.name)}, {"entries", FractionListInShort()}});
}

std::span<const Command> Commands() {
    // A function-local static is built on the first call only, and later calls return the same
    // vector.
    static const std::vector<Command> commands = MakeCommands();
    return commands;
}

const Command* FindCommand(std::string_view name) {
    const auto commands = Commands();
    // The name must match exactly, and the first command in table order wins.
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [name](const Command& command) { return command.name == name; });
    return found == commands.end() ? nullptr : &*found;
}
