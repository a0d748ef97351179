#pragma once

#include <string>
#include <string_view>

#include "forms/window_layout.h"

// A caption of a description as the browser page shows it: in the language in
// use, the "&" that marks an access key left out ("&&" is one "&"), and no
// blanks around it.
std::string ShownCaption(std::string_view caption);

// A description's text that is no caption (a tooltip, a spoken name) in the
// language in use.
std::string ShownText(std::string_view text);

// What a screen reader says for a control: its own name, else its caption.
std::string SpokenName(const forms::ControlSpec& row);

// The address a caption made in the browser before pages and tools had names
// of their own: "1:1 to Model RR Scale" was #1-1-to-model-rr-scale.
std::string AddressOfCaption(std::string_view caption);
