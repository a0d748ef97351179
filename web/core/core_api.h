#pragma once

#include <string>
#include <string_view>

// The calls of the browser page into the core, JSON text in and out.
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

// The modeller's tools' forms, as ToolsJson writes them.
std::string ToolsCall();

// What a scale typed in a tool's scale box is, or why it names none.
std::string ScaleMeaningCall(std::string_view typed);

// Scale speed with the choices {"optQuestion", "optUnit", "optSpeedUnit":
// Index} and the texts {"cboScale", "txtDistance", "txtSeconds", "txtSpeed":
// "text"}: {"answer": "..."}, the answer's lines or why there is none.
std::string SpeedCall(std::string_view choicesJson, std::string_view textsJson);

// The scale rule with the choices {"optUnits", "optPaper", "optOrientation":
// Index} for the scale typed: {"meaning", "title", "width", "height" (mm),
// "svg", "pdf"}, the files' texts empty for a scale that names none. The
// browser's build writes its PDF in plain ASCII (a native build's, through
// cairo, holds other bytes, and serves only the native tests).
std::string RuleCall(std::string_view choicesJson, std::string_view scale);
