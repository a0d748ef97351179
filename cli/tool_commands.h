#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "forms/tool_description.h"

struct Request;

// The modeller's tools on the command line, each command made from the
// tool's description: its questions asked by its options, its values given
// by position, and the tool's own answer passed on as it comes.

// The command as every command is seen; it stays valid for the whole run.
Command ToolCommandOf(const ToolDescription& tool, const ToolCommand& command);

// Each question of the command as a usage line writes it after "[OPTIONS]":
// "DISTANCE SECONDS", "--mph V|--kmh V DISTANCE", "--percent G|--one-in N
// --given run RUN".
std::vector<std::string> QuestionSynopses(const Command& command);

// Why a tool command's options and values do not go together, or empty: a
// usage error.
std::string CheckToolRequest(const Request& request);

// What a tool answers for one command line or one line of a list: its lines,
// or why there are none. A figure asked for with --output is written there.
struct ToolLines {
    std::vector<std::string> lines;
    std::string problem;
};

ToolLines AnswerWithTool(const Request& request, std::span<const std::string_view> values);
