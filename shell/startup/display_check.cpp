/*
 * Decides before Qt starts whether a window can be shown. Environment reads and the X probe are
 * passed in as functions, so each outcome can be driven without a real display.
 */
#include "shell/startup/display_check.h"

#include <xcb/xcb.h>

#include "engine/wording.h"
#include "language/translation.h"

namespace startup {
namespace {

const char* SetValue(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string DisplayProblem(const EnvironmentLookup& environment, const XServerProbe& answers) {
    // A named platform plugin or a Wayland display is accepted without any probe; only a bare X
    // display is tried.
    if (SetValue(environment, "QT_QPA_PLATFORM") || SetValue(environment, "WAYLAND_DISPLAY")) {
        return {};
    }
    if (const char* display = SetValue(environment, "DISPLAY")) {
        if (answers(display)) {
            return {};
        }
        return Fill(Translate(N_("Drubin Converter cannot show its window: the X display "
                                 "\"{display}\" does not answer.\n")),
                    {{"display", display}});
    }
    return std::string(
        Translate(N_("Drubin Converter needs a desktop display to show its window, but none is "
                     "available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n")));
}

bool XServerAnswers(const char* display) {
    // xcb_connect returns a connection object even when it fails, so the error is read from it,
    // and it is disconnected either way.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace startup
