#pragma once

#include <string>
#include <string_view>

#include "language/translation.h"

// The parts of the manual page of drubin-convert made from the command table
// and the named scales, in roff, in the current language.

// The section that lists the scales, which every scale option points to.
inline constexpr std::string_view kScalesSection = N_("SCALES");

// Every command, its values and options.
std::string CommandEntries();

// The named scales, each with its ratio and the standard that fixes it.
std::string ScaleEntries();

// The tools' commands as a sentence names them: ".BR speed ,\n.B rule\nand\n.B grade\n".
std::string ToolCommandNames();

// The examples, each command line after "$ " and what it prints: the page
// commands' own, then each tool command's.
std::string Examples();
