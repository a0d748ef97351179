#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/conversion_state.h"

// What the browser page shows, as JSON: the window's title and pages with
// their boxes, lists, option groups and captions (see web_contract in the
// browser page's README), all taken from the page descriptors, Form1's layout
// and the engine's tables.
std::string PagesJson(std::string_view versionText);

// The captions of a page that follow its choices, as {"Control": "text"}.
std::string CaptionsJson(std::size_t page, const Globals& choices);
