#pragma once

#include <string>
#include <string_view>

// The bash completion of drubin-convert: the template's script with its
// placeholders filled from the command table and the named scales:
// @COMMANDS@ (the command names), @SCALES@ (the scale names and ratios),
// @OPTIONS@ (a case arm per command with its options) and @NAMES@ (a case
// arm per option that takes names).
std::string CompletionScript(std::string_view scriptTemplate);
