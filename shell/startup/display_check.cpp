#include "shell/startup/display_check.h"

#include <algorithm>
#include <array>

namespace startup {

bool HasDisplay(const EnvironmentLookup& environment) {
    static constexpr std::array kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    return std::ranges::any_of(kDisplayVariables, [&](const char* name) {
        const char* value = environment(name);
        return value != nullptr && *value != '\0';
    });
}

std::string_view NoDisplayMessage() {
    return "Drubin Converter needs a desktop display to show its window, but none is available "
           "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n";
}

}  // namespace startup
