#pragma once

#include "forms/window_layout.h"

// The windows the platform builds are described by the forms' own rows.
namespace platform {

using forms::Align;
using forms::ControlSpec;
using forms::Font;
using forms::Kind;
using forms::LineColor;
using forms::Rect;
using forms::WindowSpec;

}  // namespace platform
