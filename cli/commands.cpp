#include "cli/commands.h"

#include <algorithm>
#include <string>

#include "cli/tool_commands.h"
#include "engine/named_scales.h"
#include "engine/scale_tables.h"
#include "pages/arithmetic/feet_inches_to_metric.h"
#include "pages/arithmetic/full_size_to_scale.h"
#include "pages/arithmetic/metric_to_feet_inches.h"
#include "pages/arithmetic/scale_to_full_size.h"
#include "pages/arithmetic/scale_to_scale.h"
#include "pages/arithmetic/temperature.h"
#include "pages/arithmetic/weight.h"

namespace {

using std::string;

// ---- Values

constexpr std::array kLength{ValueSlot{"LENGTH"}};
constexpr std::array kDegrees{ValueSlot{"DEGREES"}};
constexpr std::array kFeetInches{ValueSlot{"FEET"}, ValueSlot{"INCHES"},
                                 ValueSlot{"FRACTION", ValueKind::FractionEntry}};
constexpr std::array kLargeSmall{ValueSlot{"LARGE"}, ValueSlot{"SMALL"}};

// ---- Option names, by the Index of the window's options

constexpr std::array<OptionValue, 3> kMetricUnits{{{"cm", 1}, {"m", 0}, {"mm", 2}}};
constexpr std::array<OptionValue, 5> kNearest{{{"8", 2}, {"2", 0}, {"4", 1}, {"16", 3}, {"32", 4}}};
constexpr std::array<OptionValue, 2> kFeetSwitch{{{"inches only", 1}, {"feet and inches", 0}}};
constexpr std::array<OptionValue, 3> kPlaces{{{"2", 1}, {"0", 0}, {"4", 2}}};
constexpr std::array<OptionValue, 6> kLengthUnits{
    {{"ft", 1}, {"mi", 0}, {"in", 2}, {"m", 3}, {"cm", 4}, {"mm", 5}}};
constexpr std::array<OptionValue, 6> kGroupings{
    {{"ft-in", 1}, {"mi-ft-in", 0}, {"in", 2}, {"m-cm-mm", 3}, {"cm-mm", 4}, {"mm", 5}}};
constexpr std::array<OptionValue, 2> kTemperatureScales{{{"c", 0}, {"f", 1}}};
constexpr std::array<OptionValue, 2> kWeightUnits{{{"lb", 0}, {"kg", 1}}};

// ---- Options of each command

constexpr std::array kMetricOptions{
    CommandOption{"--from", OptionKind::Choice, &Globals::ConvertFromChoice, "ConvertFrom",
                  kMetricUnits, 0, "unit of LENGTH"},
    CommandOption{"--nearest", OptionKind::Choice, &Globals::ConvertToChoice, "ConvertTo", kNearest,
                  0, "round to the nearest 1/N inch"},
    CommandOption{"--feet", OptionKind::Switch, &Globals::FeetInchesChoice, "FeetInches",
                  kFeetSwitch, 0, "feet and inches; without it, inches only"},
};

constexpr std::array kFeetInchesOptions{
    CommandOption{"--to", OptionKind::Choice, &Globals::ConvertTo2Choice, "ConvertTo2",
                  kMetricUnits, 0, "unit of the result"},
    CommandOption{"--places", OptionKind::Choice, &Globals::RoundSelectChoice, "RoundSelect",
                  kPlaces, 0, "decimal places of the result"},
};

constexpr CommandOption UnitOption(std::string_view array) {
    return {"--unit", OptionKind::Choice, &Globals::InUnitsChoice, array, kLengthUnits,
            0,        "unit of LENGTH"};
}
constexpr CommandOption GroupingOption(std::string_view array) {
    return {"--as", OptionKind::Choice,   &Globals::OutUnitsChoice, array, kGroupings,
            0,      "units of the result"};
}
constexpr CommandOption ScaleOption(std::string_view flag, Choice Globals::*field,
                                    std::string_view array, std::size_t customBox,
                                    std::string_view meaning) {
    return {flag, OptionKind::Scale, field, array, {}, customBox, meaning};
}

constexpr std::array kToScaleOptions{
    UnitOption("InUnits"),
    ScaleOption("--scale", &Globals::ToScaleChoice, "ToScale", 0, "scale of the model"),
    GroupingOption("OutUnits2"),
};

constexpr std::array kFromScaleOptions{
    UnitOption("ScaleUnits"),
    ScaleOption("--scale", &Globals::FromScaleChoice, "FromScale", 0, "scale of the model"),
    GroupingOption("OutUnits"),
};

constexpr std::array kScaleToScaleOptions{
    UnitOption("ScaleInUnits"),
    ScaleOption("--from-scale", &Globals::ConvertFromScaleChoice, "ConvertFromScale", 0,
                "scale of LENGTH"),
    ScaleOption("--to-scale", &Globals::ConvertToScaleChoice, "ConvertToScale", 1,
                "scale of the result, which comes in the unit family of LENGTH"),
};

constexpr std::array kTemperatureOptions{
    CommandOption{"--from", OptionKind::Choice, &Globals::FromCorFChoice, "FromCorF",
                  kTemperatureScales, 0, "scale of DEGREES: Celsius or Fahrenheit"},
};

constexpr std::array kWeightOptions{
    CommandOption{"--from", OptionKind::Choice, &Globals::MassChoice, "Mass", kWeightUnits, 0,
                  "pounds and ounces, or kilograms and grams"},
};

// ---- Options of the tools, read by cli/tool_commands.cpp by their flags

constexpr std::array<OptionValue, 5> kDistanceUnitNames{
    {{"ft", 0}, {"in", 1}, {"mm", 2}, {"cm", 3}, {"m", 4}}};
constexpr std::array<OptionValue, 2> kSpeedUnitNames{{{"mph", 0}, {"kmh", 1}}};
constexpr std::array<OptionValue, 1> kToolScale{{{kFirstScaleChoice, 0}}};
constexpr std::array<OptionValue, 2> kRuleUnitNames{{{"feet", 0}, {"metres", 1}}};
constexpr std::array<OptionValue, 2> kPaperNames{{{"a4", 0}, {"letter", 1}}};
constexpr std::array<OptionValue, 2> kLandscapeSwitch{{{"portrait", 0}, {"landscape", 1}}};

constexpr CommandOption ToolOption(std::string_view flag, OptionKind kind,
                                   std::span<const OptionValue> values, std::string_view meaning,
                                   std::string_view valueName = {}) {
    return {flag, kind, nullptr, {}, values, 0, meaning, valueName};
}

constexpr CommandOption ToolScaleOption(std::string_view meaning) {
    return ToolOption("--scale", OptionKind::Scale, kToolScale, meaning);
}

constexpr std::array kSpeedOptions{
    ToolOption("--unit", OptionKind::Choice, kDistanceUnitNames, "unit of DISTANCE"),
    ToolScaleOption("scale of the model"),
    ToolOption("--mph", OptionKind::Text, {},
               "the seconds the model takes over DISTANCE at V scale miles per hour", "V"),
    ToolOption("--kmh", OptionKind::Text, {},
               "the seconds the model takes over DISTANCE at V scale kilometres per hour", "V"),
    ToolOption("--table", OptionKind::Choice, kSpeedUnitNames,
               "the seconds over DISTANCE at 10, 20 ... 100 scale mph or km/h, one line each"),
};

constexpr std::array kRuleOptions{
    ToolScaleOption("scale of the rule"),
    ToolOption("--units", OptionKind::Choice, kRuleUnitNames, "scale feet or scale metres"),
    ToolOption("--paper", OptionKind::Choice, kPaperNames, "size of the sheet"),
    ToolOption("--landscape", OptionKind::Switch, kLandscapeSwitch,
               "the sheet on its side; without it, upright"),
    ToolOption("--output", OptionKind::Text, {},
               "the file to write; its name ends in .pdf or .svg, which says the format", "FILE"),
};

constexpr std::array<ValueSlot, 2> kDistanceSeconds{ValueSlot{"DISTANCE"}, ValueSlot{"SECONDS"}};

// ---- The page arithmetic, each with its page's texts

string MetricToFeetInches(const Globals& choices, const CommandTexts& texts) {
    return ConvertMetricToFeetInches(choices, {string(texts.values[0]), {}}).OutputValue;
}

string FeetInchesToMetric(const Globals& choices, const CommandTexts& texts) {
    return ConvertFeetInchesToMetric(
               choices,
               {string(texts.values[0]), string(texts.values[1]), string(texts.values[2]), {}})
        .OutputValue2;
}

string FullSizeToScale(const Globals& choices, const CommandTexts& texts) {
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
constexpr std::array<std::string_view, 3> kWeightExample{"--from", "kg", "1"};
constexpr std::array<std::string_view, 4> kSpeedExample{"--scale", "OO", "3", "10.4"};

constexpr std::array kCommands{
    Command{"metric", "Metric to Feet and Inches",
            "a metric length to inches, or to feet and inches", kLength, 1, kMetricOptions,
            &MetricToFeetInches, false, kMetricExample},
    Command{"feet-inches", "Feet and Inches to Metric",
            "feet, inches and a fraction of an inch to a metric length", kFeetInches, 1,
            kFeetInchesOptions, &FeetInchesToMetric, false, kFeetInchesExample},
    Command{"to-scale", "1:1 to Model RR Scale", "a full-size length to its length on a model",
            kLength, 1, kToScaleOptions, &FullSizeToScale, true, kToScaleExample},
    Command{"from-scale", "Model RR Scale to 1:1",
            "a length on a model to the full-size length it stands for", kLength, 1,
            kFromScaleOptions, &ScaleToFullSize, true, kFromScaleExample},
    Command{"temperature", "Temperature", "Celsius to Fahrenheit, or back, to 0.1 degree", kDegrees,
            1, kTemperatureOptions, &Temperature, false, kTemperatureExample},
    Command{"weight", "Weight", "pounds and ounces to kilograms and grams, or back", kLargeSmall, 1,
            kWeightOptions, &Weight, true, kWeightExample},
    Command{"scale-to-scale", "Scale to Another Scale",
            "a model length at one scale to the same length at another", kLength, 1,
            kScaleToScaleOptions, &ScaleToScale, true, kScaleToScaleExample},
    Command{"speed",
            {},
            "the scale speed of a model timed over a distance, or the seconds it takes at a "
            "scale speed",
            kDistanceSeconds,
            1,
            kSpeedOptions,
            nullptr,
            false,
            kSpeedExample,
            &ScaleSpeed,
            &CheckSpeedRequest},
    Command{"rule",
            {},
            "a printable scale rule, as a PDF or SVG file",
            {},
            0,
            kRuleOptions,
            nullptr,
            false,
            {},
            &WriteScaleRule,
            &CheckRuleRequest,
            false},
    Command{"scales",
            {},
            "the named scales, one a line: name, ratio and standard",
            {},
            0,
            {},
            nullptr,
            false,
            {},
            &ListScales,
            nullptr,
            false},
};

}  // namespace

Choice DefaultIndex(const CommandOption& option) {
    if (option.kind == OptionKind::Scale) {
        return kStartScale;
    }
    return option.values.front().index;
}

std::string_view DefaultText(const CommandOption& option) {
    if (option.kind == OptionKind::Scale && option.values.empty()) {
        return kScales[kStartScale].caption;
    }
    return option.values.empty() ? std::string_view{} : option.values.front().name;
}

std::string ValueSynopsis(const Command& command) {
    std::string synopsis;
    for (std::size_t i = 0; i < command.values.size(); ++i) {
        synopsis.append(i == 0 ? "" : " ").append(i < command.requiredValues ? "" : "[");
        synopsis.append(command.values[i].name);
    }
    return synopsis.append(command.values.size() - command.requiredValues, ']');
}

std::string ValueNote(const ValueSlot& value) {
    if (value.kind != ValueKind::FractionEntry) {
        return {};
    }
    return std::string(value.name) +
           " is an entry of the page's fraction list: 1/32, 1/16, 3/32 ... 15/16, 31/32 or (none).";
}

std::span<const Command> Commands() {
    return kCommands;
}

const Command* FindCommand(std::string_view name) {
    const auto found =
        std::find_if(kCommands.begin(), kCommands.end(),
                     [name](const Command& command) { return command.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}
