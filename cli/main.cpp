#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "cli/run.h"
#include "language/language_choice.h"
#include "language/translation.h"

int main(int argc, char** argv) {
    // The messages and the help in the language the environment asks for.
    UseLanguage(ChooseLanguage([](const char* name) { return std::getenv(name); }));
    const std::span<char*> given(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string_view> arguments(given.begin() + (argc > 0 ? 1 : 0), given.end());
    return RunDrubinConvert(arguments);
}
