/*
 * Answers a SpeedForm with one text. The scale is read first and refused with ScaleMeaning's
 * sentence; then the question picks the scale speed call, and a problem is shown in place of its
 * text.
 */
#include "tools/speed/speed_question.h"

#include <vector>

#include "engine/named_scales.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string shown;
    for (const std::string& line : lines) {
        // A newline goes only between lines, none after the last; no lines give an empty text.
        shown.append(shown.empty() ? "" : "\n").append(line);
    }
    return shown;
}

std::string Shown(const SpeedAnswer& answer) {
    return answer.problem.empty() ? answer.text : answer.problem;
}

}  // namespace

SpeedQuestionReads ReadsOf(SpeedQuestion question) {
    // Seconds belong to Measured only, the speed to Wanted only, and the speed unit to both Wanted
    // and Table.
    return {question == SpeedQuestion::Measured, question == SpeedQuestion::Wanted,
            question != SpeedQuestion::Measured};
}

std::string AnswerSpeedForm(const SpeedForm& form) {
    const ScaleNameReading scale = ReadScaleName(form.scale);
    if (scale.ratio <= 0) {
        return ScaleMeaning(scale, form.scale);
    }
    const ModelDistance distance{form.distance, form.distanceUnit, scale.ratio};
    switch (form.question) {
        case SpeedQuestion::Measured:
            return Shown(MeasuredSpeed(distance, form.seconds));
        case SpeedQuestion::Wanted:
            return Shown(SecondsAtSpeed(distance, form.speed, form.speedUnit));
        case SpeedQuestion::Table: {
            const TimingTable table = TimingTableFor(distance, form.speedUnit);
            return table.problem.empty() ? Lines(table.lines) : table.problem;
        }
    }
    // Reached only for a value outside SpeedQuestion; it gives an empty text.
    return {};
}
