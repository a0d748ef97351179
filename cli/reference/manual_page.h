#pragma once

#include <string>
#include <string_view>

// The manual page of drubin-convert: the template's prose with its
// placeholders filled from the command table and the named scales:
// @COMMANDS@ (every command, its values and options) and @SCALES@, and the
// project's version for @PROJECT_VERSION@.
std::string ManualPage(std::string_view manualTemplate);
