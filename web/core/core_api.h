#pragma once

#include <string>
#include <string_view>

// The three calls of the browser page into the core, JSON text in and out.
// A call with a page or JSON it cannot use gives no result and says why in
// "reason", never a number.

// {"version", "title", "pages": [...]}, as PagesJson writes it.
std::string PagesCall();

// {"Control": "text"} for the captions of the page (its tab number) that
// follow the choices {"Array": Index}; {} for a page or choices it lacks.
std::string CaptionsCall(int page, std::string_view choicesJson);

// Convert on the page with the choices {"Array": Index} and the typed texts
// {"Control": "text"}: {"result": "...", "problems": [{"control", "message"}],
// "reason": "..."} (see PageConversion).
std::string ConvertCall(int page, std::string_view choicesJson, std::string_view textsJson);
