#pragma once

#include "cli/arguments.h"
#include "cli/line_reader.h"
#include "cli/output.h"

// Converts a list, one conversion a line, and writes exactly one output line
// for every input line, in order:
// - a line's values are separated by commas or tabs ("3, 5 1/2, 3/8");
// - the output line is the result, or with --tsv the input line, a tab and
//   the result;
// - a line that fails gives an empty result and a message "line N: ..." in
//   `messages`, and the list goes on;
// - blank lines and lines that begin with "#" are copied unchanged.
// Returns whether every line converted.
bool ConvertList(const Request& request, LineReader& lines, Output& results, Output& messages);
