#include <span>
#include <string_view>
#include <vector>

#include "cli/run.h"

int main(int argc, char** argv) {
    const std::span<char*> given(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string_view> arguments(given.begin() + (argc > 0 ? 1 : 0), given.end());
    return RunDrubinConvert(arguments);
}
