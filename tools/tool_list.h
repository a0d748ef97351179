#pragma once

#include <span>
#include <string_view>

#include "forms/tool_description.h"

// Every modeller's tool, in the order of the window's Tools menu.
std::span<const ToolDescription* const> Tools();

// The tool of that name; none when there is no such tool.
const ToolDescription* FindTool(std::string_view name);
