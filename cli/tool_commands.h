#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

// The modeller's tools on the command line: each reads its options from the
// request and hands the values to the core's tools (tools/), whose texts it
// passes on as they come.

// speed: the measured speed, the seconds at a speed (--mph, --kmh) or the
// timing table (--table).
ToolAnswer ScaleSpeed(const Request& request, std::span<const std::string_view> values);
std::string CheckSpeedRequest(const Request& request);

// rule: the sheet written to --output, as PDF or SVG by the file's name.
ToolAnswer WriteScaleRule(const Request& request, std::span<const std::string_view> values);
std::string CheckRuleRequest(const Request& request);

// scales: the named scales, one a line: name, ratio and standard, parted by tabs.
ToolAnswer ListScales(const Request& request, std::span<const std::string_view> values);
