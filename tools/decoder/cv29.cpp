/*
 * Turns a typed CV29 value into clauses, one per configuration bit in the order of kCv29Settings,
 * joined by semicolons. The value must first read as a whole number from 0 to kHighestCvValue.
 */
#include "tools/decoder/cv29.h"

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/decoder/whole_number.h"

namespace {

constexpr int kReservedBit = 64;
constexpr int kAccessoryBit = 128;

constexpr std::string_view kClauseSeparator = "; ";

constexpr WholeNumberWords kCv29Words{N_("CV29 is empty"), N_("CV29 {value} is not a whole number"),
                                      N_("CV29 {value} is not between {lowest} and {highest}")};

}  // namespace

std::string Cv29Line(int value) {
    return Fill("CV29 = {value}", {{"value", NumberText(value)}});
}

DecoderAnswer Cv29Meaning(std::string_view value) {
    const WholeNumber read = ReadWholeNumber(value, kCv29Words, 0, kHighestCvValue);
    if (!read.problem.empty()) {
        return {{}, read.problem};
    }
    // This is checked first because, with bit 7 set, the other bits mean other things, so no
    // setting clauses are given.
    if ((read.value & kAccessoryBit) != 0) {
        return {
            std::string(Translate(
                "bit 7 (128) set: the CV29 of an accessory decoder, not of a locomotive decoder")),
            {}};
    }
    std::string meaning;
    for (const Cv29Setting& setting : kCv29Settings) {
        // The separator goes only between clauses, so the text never starts with "; ".
        meaning.append(meaning.empty() ? "" : kClauseSeparator)
            .append(Translate((read.value & setting.bit) != 0 ? setting.set : setting.clear));
    }
    // The reserved-bit note comes after the six settings. For example, 38 (32 + 4 + 2) gives long
    // address, analog on and 28/128 steps, with no note.
    if ((read.value & kReservedBit) != 0) {
        meaning.append(kClauseSeparator).append(Translate("reserved bit 6 (64) set"));
    }
    return {meaning, {}};
}
