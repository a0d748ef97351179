#pragma once

#include "forms/window_layout.h"

namespace about {

// frmAbout as the designer left it: the load handler replaces the caption
// "About MyApp", the version and the disclaimer before the box is shown.
const forms::WindowSpec& AboutLayout();

}  // namespace about
