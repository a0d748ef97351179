#pragma once

namespace platform {

// Gives assistive technologies (AT-SPI on Linux) what Qt's own interfaces
// get wrong for this program's widgets: an option button is a radio button
// with a checked state, and a window built from a layout is a window, not
// a filler. Installed once per process; later calls do nothing.
void InstallAccessibleInterfaces();

}  // namespace platform
