#pragma once

#include <string>
#include <vector>

#include "tests/support/program_run.h"

// Runs the built drubin-convert.
ProgramRun RunConverter(const std::vector<std::string>& arguments, const std::string& input = {});

// Runs it for a user whose desktop speaks the language ("en", "de"), by LANG
// alone.
ProgramRun RunConverterIn(const std::string& language, const std::vector<std::string>& arguments,
                          const std::string& input = {});
