#pragma once

#include "forms/window_layout.h"

namespace startup {

// The splash window frmSplash as data: a frameless window whose controls all
// sit in one bordered frame. lblVersion holds "Version" until the start-up
// puts the version text in.
const forms::WindowSpec& SplashLayout();

}  // namespace startup
