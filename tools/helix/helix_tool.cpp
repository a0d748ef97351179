/*
 * Describes the helix tool to the shared tool framework: its fields, the choice of how the rise
 * per turn is given, three questions with the controls each reads, and command-line options that
 * set the same controls. Answer reads the scale first, gathers the typed texts into a TypedHelix,
 * and passes it to the function for the chosen question. A problem from that function is the only
 * output; otherwise the answer's line goes out with a side view drawn from the answer's helix.
 * kHelixTool at the end ties these tables and Answer together.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/named_scales.h"
#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/helix/helix.h"
#include "tools/helix/helix_side_view.h"
#include "tools/shared/length_unit_options.h"

// Helix: the grades of a helix with and without curve compensation, the
// turns and track for a total rise, or the smallest radius for a grade, for
// any named scale or 1:R, with the helix drawn from the side.
namespace {

// The choice values of optRiseGiven, in the order of kRiseCaptions: 0 is the typed rise, 1 is
// clearance plus thickness. The fields' onlyWhile and the options' alsoSets compare against these
// values.
enum RiseGiven : int { kRiseTyped, kFromClearance };

constexpr std::array<std::string_view, 2> kRiseCaptions{N_("t&yped"), N_("clearance + thic&kness")};

// The rise per turn field shows only while the rise is typed, and clearance and thickness only
// while it comes from them, so the two ways of giving it never show together.
constexpr std::array kFields{
    ToolField{.control = "cboScale",
              .label = N_("Sc&ale:"),
              .spoken = N_("Scale"),
              .valueName = "NAME",
              .kind = FieldKind::Scale,
              .start = kFirstScaleChoice},
    ToolField{.control = "txtRadius",
              .label = N_("Ra&dius:"),
              .spoken = N_("Radius"),
              .valueName = "RADIUS",
              .help = N_("The radius of the track's centre line")},
    ToolField{.control = "txtRisePerTurn",
              .label = N_("R&ise per turn:"),
              .spoken = N_("Rise per turn"),
              .valueName = "RISE_PER_TURN",
              .units = "optRiseGiven",
              .onlyWhile = {"optRiseGiven", kRiseTyped},
              .help = N_("How high the track climbs in one turn")},
    ToolField{.control = "txtClearance",
              .label = N_("Clearance abo&ve the rail:"),
              .spoken = N_("Clearance above the rail"),
              .valueName = "C",
              .onlyWhile = {"optRiseGiven", kFromClearance},
              .help = N_("The room from the top of the rail to the underside of the deck above")},
    ToolField{.control = "txtThickness",
              .label = N_("Thick&ness of deck and track:"),
              .spoken = N_("Thickness of deck, roadbed and track"),
              .valueName = "T",
              .onlyWhile = {"optRiseGiven", kFromClearance},
              .help = N_("From the underside of the deck to the top of the rail: deck, roadbed "
                         "and track")},
    ToolField{.control = "txtTotalRise",
              .label = N_("T&otal rise:"),
              .spoken = N_("Total rise"),
              .valueName = "RISE",
              .help = N_("How high the helix climbs in all")},
    ToolField{.control = "txtGrade",
              .label = N_("Wanted grade in &percent:"),
              .spoken = N_("Wanted grade in percent"),
              .valueName = "G",
              .help = N_("The steepest grade the helix may have, with curve compensation")},
};

// The unit choice shared by the length tools, then the choice of how the rise per turn is given.
constexpr std::array kChoices{
    kTrackLengthUnitChoice,
    ToolChoice{.control = "optRiseGiven", .legend = N_("Rise per turn"), .captions = kRiseCaptions},
};

// The grades read neither the total rise nor the grade. The turns add txtTotalRise.
constexpr std::array<std::string_view, 7> kGradesReads{
    "cboScale",     "txtRadius",    "txtRisePerTurn", "optRiseGiven",
    "txtClearance", "txtThickness", "optUnit"};
constexpr std::array<std::string_view, 8> kTurnsReads{
    "cboScale",     "txtRadius",    "txtRisePerTurn", "optRiseGiven",
    "txtClearance", "txtThickness", "txtTotalRise",   "optUnit"};
// The smallest radius reads the grade in place of the radius, since the radius is what it answers.
constexpr std::array<std::string_view, 7> kRadiusReads{
    "cboScale",     "txtRisePerTurn", "optRiseGiven", "txtClearance",
    "txtThickness", "txtGrade",       "optUnit"};

// Order matches kQuestions; Answer switches on form.question() against these values and answers
// anything else as the grades.
enum Question : std::size_t { kGrades, kTurns, kSmallestRadius };

constexpr std::array kQuestions{
    ToolQuestion{N_("The &grades of a helix"), kGradesReads},
    ToolQuestion{N_("T&urns and track for a total rise"), kTurnsReads},
    ToolQuestion{N_("The smallest radius for a &wanted grade"), kRadiusReads},
};

constexpr std::array<std::string_view, 1> kTotalFlag{"--total"};
constexpr std::array<std::string_view, 1> kPercentFlag{"--percent"};

// The grades need no flag; --total picks the turns for a total rise, and --percent picks the
// smallest radius.
constexpr std::array kCommandQuestions{
    CommandQuestion{kGrades},
    CommandQuestion{kTurns, kTotalFlag},
    CommandQuestion{kSmallestRadius, kPercentFlag},
};

// Positional values in this order: the radius, then the rise per turn.
constexpr std::array<std::string_view, 2> kValues{"txtRadius", "txtRisePerTurn"};

// --clearance and --thickness each also set optRiseGiven to kFromClearance, so giving either
// replaces the positional rise per turn with clearance plus thickness.
constexpr std::array kOptions{
    ToolOption{"--scale", ToolOptionKind::Value, "cboScale", N_("scale of the model")},
    ToolOption{"--unit", ToolOptionKind::Choice, "optUnit", N_("unit of every length"),
               kLengthUnitNames},
    ToolOption{.flag = "--total",
               .kind = ToolOptionKind::Value,
               .sets = "txtTotalRise",
               .meaning = N_("the turns and the length of track that climb RISE in all"),
               .valueName = "RISE"},
    ToolOption{.flag = "--percent",
               .kind = ToolOptionKind::Value,
               .sets = "txtGrade",
               .meaning = N_("the smallest radius that keeps a grade of G per cent, with and "
                             "without curve compensation"),
               .valueName = "G"},
    ToolOption{.flag = "--clearance",
               .kind = ToolOptionKind::Value,
               .sets = "txtClearance",
               .meaning = N_("the rise per turn as a clearance of C above the rail plus "
                             "--thickness T, instead of RISE_PER_TURN"),
               .valueName = "C",
               .alsoSets = {"optRiseGiven", kFromClearance}},
    ToolOption{.flag = "--thickness",
               .kind = ToolOptionKind::Value,
               .sets = "txtThickness",
               .meaning = N_("the thickness T of deck, roadbed and track, with --clearance"),
               .valueName = "T",
               .alsoSets = {"optRiseGiven", kFromClearance}},
};

// Read as a total rise of 15 for --total, a radius of 26 and a rise per turn of 4.
constexpr std::array<std::string_view, 4> kExample{"--total", "15", "26", "4"};

constexpr std::array kCommands{ToolCommand{
    .name = "helix",
    .summary = N_("the grades of a helix, the turns and track for a total rise, or the smallest "
                  "radius for a grade"),
    .questions = kCommandQuestions,
    .values = kValues,
    .options = kOptions,
    .example = kExample,
    .figure = FigureOutput::Optional,
}};

constexpr ToolFigure kSideView{.spoken = N_("The helix from the side"), .fileName = "helix"};

ToolAnswer Answer(const ToolForm& form) {
    // A ratio of 0 or less means the text names no scale. ScaleMeaning's sentence then becomes the
    // problem, with no lines and no figure.
    const std::string_view typedScale = form.text("cboScale");
    const ScaleNameReading scale = ReadScaleName(typedScale);
    if (scale.ratio <= 0) {
        return {{}, ScaleMeaning(scale, typedScale), {}};
    }
    // The unit is the index of the chosen optUnit option. fromClearance is true only for the
    // second rise option.
    const TypedHelix typed{.ratio = scale.ratio,
                           .unit = static_cast<std::size_t>(form.choice("optUnit")),
                           .radius = form.text("txtRadius"),
                           .fromClearance = form.choice("optRiseGiven") == kFromClearance,
                           .risePerTurn = form.text("txtRisePerTurn"),
                           .clearance = form.text("txtClearance"),
                           .thickness = form.text("txtThickness"),
                           .totalRise = form.text("txtTotalRise"),
                           .grade = form.text("txtGrade")};
    HelixAnswer answer;
    switch (form.question()) {
        case kTurns:
            answer = TurnsForTotalRise(typed);
            break;
        case kSmallestRadius:
            answer = SmallestRadius(typed);
            break;
        default:
            answer = HelixGrades(typed);
    }
    // A non-empty problem replaces the answer, so the side view is drawn only for a helix that has
    // an answer.
    if (!answer.problem.empty()) {
        return {{}, std::move(answer.problem), {}};
    }
    return {{std::move(answer.text)}, {}, DrawHelixSideView(answer.helix)};
}

}  // namespace

// constinit makes this constant-initialised, so other translation units may read it during their
// own static initialisation.
extern constinit const ToolDescription kHelixTool{
    .name = "helix",
    .caption = N_("Helix"),
    .menu = N_("&Helix..."),
    .window = "frmHelix",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::OnRequest,
    .result = N_("Helix result"),
    .figure = &kSideView,
    .commands = kCommands,
    .manual = {},
    .answer = &Answer,
};
