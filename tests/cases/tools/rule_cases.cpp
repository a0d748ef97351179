#include "tests/cases/tool_case.h"

// The scale rule: the sheet each choice gives, named by its title; the
// sheets themselves are measured by the rule's own tests.
std::vector<ToolCase> RuleCases() {
    const auto sheet = [](std::string name, std::string scale, int units, int paper,
                          int orientation, std::string title) {
        ToolCase asked{{std::move(name)}, "rule"};
        asked.texts = {{"cboScale", std::move(scale)}};
        asked.choices = {{"optUnits", units}, {"optPaper", paper}, {"optOrientation", orientation}};
        asked.figureTitle = std::move(title);
        return asked;
    };
    return {
        sheet("HOInFeetOnA4", "HO", 0, 0, 0, "Scale rule HO (1:87.1), scale feet"),
        sheet("BritishNInMetres", "n-uk", 1, 0, 0, "Scale rule N-UK (1:148), scale metres"),
        sheet("RatioOnLetterTurned", "1:45.5", 0, 1, 1, "Scale rule 1:45.5, scale feet"),
        sheet("RatioWithoutOneColon", "1000", 1, 0, 1, "Scale rule 1:1000, scale metres"),
    };
}
