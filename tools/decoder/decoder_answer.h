#pragma once

#include <string>

// A line of the decoder tool's answer, or why there is none: a sentence that
// names the value refused; both in the current language.
struct DecoderAnswer {
    std::string text;
    std::string problem;
};
