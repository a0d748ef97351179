#pragma once

#include <string>
#include <string_view>

// The three calls of the browser page into the core, JSON text in and out,
// as web_contract describes them: the pages, the captions that follow the
// choices, and Convert. A call with a page or JSON it cannot use gives no
// result and says why in "reason", never a number.

std::string PagesCall();
std::string CaptionsCall(int page, std::string_view choicesJson);
std::string ConvertCall(int page, std::string_view choicesJson, std::string_view textsJson);
