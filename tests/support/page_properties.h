#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion_state.h"
#include "forms/page_descriptor.h"
#include "tests/support/page_boxes.h"

// What a page's Convert must keep, for any choices and any texts. Each check
// says what was broken, or nothing.

// One box, list or result of the page after Convert, from `before` to
// `after`: no "inf" or "nan" in the result, a rewritten box a plain number (a
// custom ratio also within 1 .. 1000), every other box and the list as typed.
std::optional<std::string> AfterConvertFault(const PageBoxes& boxes, const Globals& choices,
                                             std::string_view box, std::string_view before,
                                             std::string_view after);

// The page's Convert on texts in the order of its Convert binding: every text
// as above, and a second Convert that rewrites no box again.
std::optional<std::string> ConvertFault(const PageDescriptor& page, const PageBoxes& boxes,
                                        const Globals& choices,
                                        const std::vector<std::string>& typed);
