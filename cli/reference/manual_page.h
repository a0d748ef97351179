#pragma once

#include <string>

// The manual page of drubin-convert in the current language: its prose from
// the catalogue, every command, its values and options and the named scales
// from the command table, the examples as the program answers them, and the
// project's version.
std::string ManualPage();
