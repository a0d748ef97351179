/*
 * Describes the scale rule tool to the forms: one scale field, three two-way choices, one question
 * that reads all four controls, and a "rule" command whose options set the same controls and whose
 * figure is required. Answer reads the typed scale and gives ScaleMeaning's text when it names no
 * ratio. Otherwise it turns the three choices into RuleOptions and answers with the sheet that
 * LayOutRuleSheet lays out. kRuleTool joins these pieces into one description.
 */
#include <array>
#include <string_view>

#include "engine/named_scales.h"
#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/rule/rule_sheet.h"

// The scale rule: a sheet of rules for a named scale or any 1:R, in scale
// feet or metres, on A4 or Letter, upright or turned, to print at its true size.
namespace {

constexpr std::array kFields{ToolField{.control = "cboScale",
                                       .label = N_("S&cale, by name or as 1:R:"),
                                       .spoken = N_("Scale"),
                                       .valueName = "NAME",
                                       .kind = FieldKind::Scale,
                                       .start = kFirstScaleChoice}};

// Answer takes position 1 of each choice as metres, Letter and landscape, so these caption lists
// must keep that order.
constexpr std::array<std::string_view, 2> kUnits{N_("Scale &feet"), N_("Scale &metres")};
constexpr std::array<std::string_view, 2> kPapers{N_("&A4 (210 x 297 mm)"),
                                                  N_("Le&tter (8.5 x 11 in)")};
constexpr std::array<std::string_view, 2> kOrientations{N_("&Portrait"), N_("&Landscape")};

constexpr std::array kChoices{
    ToolChoice{"optUnits", N_("Rule in"), kUnits},
    ToolChoice{"optPaper", N_("Paper"), kPapers},
    ToolChoice{"optOrientation", N_("Orientation"), kOrientations},
};

// The one question reads every control of the form: the scale field and all three choices.
constexpr std::array<std::string_view, 4> kReads{"cboScale", "optUnits", "optPaper",
                                                 "optOrientation"};
constexpr std::array kQuestions{ToolQuestion{N_("The scale rule's sheet"), kReads}};

constexpr std::array kCommandQuestions{CommandQuestion{.question = 0, .takesLists = false}};

// Metres spelt either way.
constexpr std::array<OptionName, 3> kUnitNames{{{"feet", 0}, {"metres", 1}, {"meters", 1}}};
// Like kUnitNames, each name maps to a position in the caption list of the choice it sets: a4 to
// the first paper, letter to the second.
constexpr std::array<OptionName, 2> kPaperNames{{{"a4", 0}, {"letter", 1}}};
constexpr std::array<OptionName, 2> kLandscapeSwitch{{{"portrait", 0}, {"landscape", 1}}};

// Every option sets one of the form's controls; --landscape, a switch, sets optOrientation to the
// landscape position.
constexpr std::array kOptions{
    ToolOption{"--scale", ToolOptionKind::Value, "cboScale", N_("scale of the rule")},
    ToolOption{"--units", ToolOptionKind::Choice, "optUnits", N_("scale feet or scale metres"),
               kUnitNames},
    ToolOption{"--paper", ToolOptionKind::Choice, "optPaper", N_("size of the sheet"), kPaperNames},
    ToolOption{"--landscape", ToolOptionKind::Switch, "optOrientation",
               N_("the sheet on its side; without it, upright"), kLandscapeSwitch},
};

constexpr std::array<std::string_view, 6> kExample{"--scale", "O",        "--units",
                                                   "metres",  "--output", "rule.pdf"};

// No plain values are taken, so the scale comes only through --scale.
constexpr std::array kCommands{ToolCommand{
    .name = "rule",
    .summary = N_("a printable scale rule, as a PDF or SVG file"),
    .questions = kCommandQuestions,
    .values = {},
    .options = kOptions,
    .example = kExample,
    .figure = FigureOutput::Required,
}};

constexpr ToolFigure kSheet{.spoken = N_("Rule sheet"), .paper = true, .fileName = "scale-rule"};

ToolAnswer Answer(const ToolForm& form) {
    const std::string_view typed = form.text("cboScale");
    const ScaleNameReading scale = ReadScaleName(typed);
    // A ratio of 0 or less means the text named no scale; the answer then carries only
    // ScaleMeaning's sentence and no sheet.
    if (scale.ratio <= 0) {
        return {{}, ScaleMeaning(scale, typed), {}};
    }
    RuleOptions options;
    options.ratio = scale.ratio;
    options.scaleName = scale.name;
    // Any position other than 1 falls back to feet, A4 or portrait.
    options.units = form.choice("optUnits") == 1 ? RuleUnits::Metres : RuleUnits::Feet;
    options.paper = form.choice("optPaper") == 1 ? Paper::Letter : Paper::A4;
    options.landscape = form.choice("optOrientation") == 1;
    return {{}, {}, LayOutRuleSheet(options)};
}

constexpr std::array<std::string_view, 1> kFormerAddresses{"scale-rule"};

}  // namespace

// Answers as typed, with the sheet as its figure and no result caption.
extern constinit const ToolDescription kRuleTool{
    .name = "rule",
    .caption = N_("Scale Rule"),
    .menu = N_("Scale &Rule..."),
    .window = "frmScaleRule",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::AsTyped,
    .result = {},
    .figure = &kSheet,
    .commands = kCommands,
    .manual = {},
    .answer = &Answer,
    .formerAddresses = kFormerAddresses,
};
