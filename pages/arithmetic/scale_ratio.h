#pragma once

#include <string>

#include "engine/conversion_state.h"

// The ratio R of 1:R for a scale choice. The custom choice (and any Index that
// is no listed scale) reads the page's custom box instead, clamps it to the
// allowed ratios and rewrites the box with the ratio used ("abc" and "0.5"
// become "1", "2500" becomes "1000"), with the language's decimal mark.
double LookUpRatio(Choice scaleChoice, std::string& customBox);
