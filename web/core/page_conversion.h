#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/conversion_state.h"
#include "forms/page_descriptor.h"
#include "web/core/flat_object.h"

// Convert on a page of the browser: the typed texts read by the strict reader
// of the command line, with its messages, then the window's own arithmetic.

// The page's choices: what it selects on entry, then `chosen` ({"Array":
// Index}). A text says why there are none: an array the page lacks, an Index
// it has no option for.
std::variant<Globals, std::string> ChoicesOn(const PageDescriptor& page, const FlatObject& chosen);

struct BoxProblem {
    std::string control;
    std::string message;
};

struct PageConversion {
    std::string result;  // the result box's text less trailing blanks; "" on any problem
    std::vector<BoxProblem> problems;
    std::string reason;  // why the result is empty when no box has a problem
};

// `texts` ({"Control": "typed text"}) holds the page's boxes, its custom ratio
// boxes and its list's selected entry; one left out is empty.
PageConversion ConvertOnPage(const PageDescriptor& descriptor, const Globals& choices,
                             const FlatObject& texts);
