#include "tests/cli/converter_run.h"

ProgramRun RunConverter(const std::vector<std::string>& arguments, const std::string& input) {
    return RunProgram(DRUBIN_CONVERT_PROGRAM, arguments, input);
}
