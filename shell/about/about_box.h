#pragma once

#include "language/translation.h"
#include "platform/window.h"
#include "shell/about/system_information.h"

namespace about {

inline constexpr std::string_view kAboutCaption = N_("About This Drubin Converter");

// Opens a new About box and returns at once. form1 has disabled itself; OK,
// Esc or closing the box from its title bar gives it back and destroys the box.
void OpenAboutBox(platform::Window& form1, const SystemInformationServices& services);

}  // namespace about
