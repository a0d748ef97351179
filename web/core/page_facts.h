#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/conversion_state.h"

// What the browser page shows, as JSON, all taken from the page descriptors,
// Form1's layout and the engine's tables: {"version", "title", "pages"}, each
// page in tab order {"index", "tab", "boxes": [{"control", "label",
// "spoken"}], "lists": [{"control", "label", "entries", "selected",
// "spoken"}], "groups": [{"array", "legend", "options": [{"index",
// "caption", "family", "spoken"}], "selected", "customBox": null or
// {"control", "label", "spoken", "hint"}}], "notes": [{"control", "text"}],
// "convert", "convertCaption", "result": {"control", "spoken"}}.
std::string PagesJson(std::string_view versionText);

// The captions of a page that follow its choices, as {"Control": "text"}.
std::string CaptionsJson(std::size_t page, const Globals& choices);
