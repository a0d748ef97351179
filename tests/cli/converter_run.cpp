/*
 * Both runners start the program at DRUBIN_CONVERT_PROGRAM; the second adds a LANG setting to its
 * environment.
 */
#include "tests/cli/converter_run.h"

ProgramRun RunConverter(const std::vector<std::string>& arguments, const std::string& input) {
    return RunProgram(DRUBIN_CONVERT_PROGRAM, arguments, input);
}

ProgramRun RunConverterIn(const std::string& language, const std::vector<std::string>& arguments,
                          const std::string& input) {
    return RunProgramIn({"LANG=" + language}, DRUBIN_CONVERT_PROGRAM, arguments, input);
}
