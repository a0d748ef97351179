#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/page_descriptor.h"

// What the command line and the browser know of a page beyond its layout: the
// boxes that hold its values, and why it shows no result for values it took.

// The boxes and the list that Convert reads values from, in the order of its
// texts: neither the result box nor a custom ratio box.
std::vector<TextBox> ValueBoxes(const PageDescriptor& page);

// The custom ratio box of the page's scale option array `array`; empty for
// an array of no scales.
std::string_view CustomBoxOf(const PageDescriptor& page, std::string_view array);

// The Indexes of the options of the page's array `array`, in order; none for
// an array the page lacks.
std::vector<int> OptionIndexes(const PageDescriptor& page, std::string_view array);

// Why the page shows no result for values it accepted, in the current
// language: kResultRoundsToNothing or ResultBeyondTheRange(). `values` are the texts of
// its ValueBoxes in order, as the strict reader accepted them.
std::string WhyEmpty(const PageDescriptor& page, std::span<const std::string_view> values);
