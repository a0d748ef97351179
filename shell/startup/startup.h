#pragma once

#include <memory>

#include "main_window/form1.h"

struct Globals;

namespace startup {

// The start-up: shows the splash with the version text, waits about two
// seconds while handling events, then loads and shows the main window with
// the focus in InputValue (its Help menu opening the About box) and unloads
// the splash. The clocks and the event
// processing are the platform's program services, which tests replace. The
// caller keeps the main window for the rest of the run.
std::unique_ptr<Form1> Main(Globals& state);

}  // namespace startup
