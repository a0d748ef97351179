/*
 * Describes the grade tool as constant data: its fields, choices and questions, the controls each
 * question reads, command-line options that set those controls, and the Answer callback. Answer
 * reads controls by name, picks one of the three grade.h functions by question index, and returns
 * either the problem or the text with a profile figure. Control names must agree across kFields,
 * kChoices, the read lists, kOptions and Answer.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/grade/grade.h"
#include "tools/grade/grade_profile.h"
#include "tools/shared/length_unit_options.h"

// Grade: the grade of a rise over a run, the run a rise needs at a grade, or
// the rise a run gives at one, with the climb drawn as a profile.
namespace {

// In the order of GradeForm.
constexpr std::array<std::string_view, 2> kGradeCaptions{N_("&percent"), N_("&1 in N")};

// The control names are the keys Answer reads with form.text. The grade field names optGradeForm
// as its units, so the form of the grade is chosen beside it.
constexpr std::array kFields{
    ToolField{.control = "txtRise",
              .label = N_("Ris&e:"),
              .spoken = N_("Rise"),
              .valueName = "RISE",
              .help = N_("How high the track climbs; below 0, how far it falls")},
    ToolField{.control = "txtRun",
              .label = N_("R&un:"),
              .spoken = N_("Run"),
              .valueName = "RUN",
              .help = N_("The horizontal length of the climb")},
    ToolField{.control = "txtGrade",
              .label = N_("Gr&ade:"),
              .spoken = N_("Grade"),
              .valueName = "GRADE",
              .units = "optGradeForm",
              .help = N_("The grade in per cent, or the N of 1 in N")},
};

// The grade form's captions follow GradeForm's order, so Answer can cast the chosen index straight
// to GradeForm.
constexpr std::array kChoices{
    kTrackLengthUnitChoice,
    ToolChoice{.control = "optGradeForm", .legend = N_("Grade as"), .captions = kGradeCaptions},
};

// The grade question reads no grade. Each of the other two reads either rise or run, not both,
// plus the grade and its form.
constexpr std::array<std::string_view, 3> kGradeReads{"txtRise", "txtRun", "optUnit"};
constexpr std::array<std::string_view, 4> kRunReads{"txtRise", "txtGrade", "optGradeForm",
                                                    "optUnit"};
constexpr std::array<std::string_view, 4> kRiseReads{"txtRun", "txtGrade", "optGradeForm",
                                                     "optUnit"};

// These are indexes into kQuestions and must follow its order; Answer's switch and
// kCommandQuestions both rely on it.
enum Question : std::size_t { kGradeOfClimb, kRunForRise, kRiseForRun };

constexpr std::array kQuestions{
    ToolQuestion{N_("The &grade of a rise over a run"), kGradeReads},
    ToolQuestion{N_("The run a rise &needs at a grade"), kRunReads},
    ToolQuestion{N_("The rise a run gi&ves at a grade"), kRiseReads},
};

constexpr std::array<std::string_view, 2> kGradeFlags{"--percent", "--one-in"};

// kGradeOfClimb has no flags. The other two share the grade flags and differ only in their --given
// value.
constexpr std::array kCommandQuestions{
    CommandQuestion{kGradeOfClimb},
    CommandQuestion{kRunForRise, kGradeFlags, "--given=rise"},
    CommandQuestion{kRiseForRun, kGradeFlags, "--given=run"},
};

constexpr std::array<std::string_view, 2> kValues{"txtRise", "txtRun"};

constexpr std::array<OptionName, 2> kGivenNames{{{"rise", 0}, {"run", 1}}};

// --percent and --one-in each set the grade text and also set optGradeForm to the matching
// GradeForm, so the flag alone decides how Answer reads the number.
constexpr std::array kOptions{
    ToolOption{"--unit", ToolOptionKind::Choice, "optUnit", N_("unit of RISE and RUN"),
               kLengthUnitNames},
    ToolOption{.flag = "--percent",
               .kind = ToolOptionKind::Value,
               .sets = "txtGrade",
               .meaning = N_("at a grade of G per cent, the run RISE needs, or the rise RUN gives"),
               .valueName = "G",
               .alsoSets = {"optGradeForm", static_cast<int>(GradeForm::Percent)}},
    ToolOption{.flag = "--one-in",
               .kind = ToolOptionKind::Value,
               .sets = "txtGrade",
               .meaning = N_("at a grade of 1 in N, the run RISE needs, or the rise RUN gives"),
               .valueName = "N",
               .alsoSets = {"optGradeForm", static_cast<int>(GradeForm::OneIn)}},
    ToolOption{"--given",
               ToolOptionKind::Choice,
               {},
               N_("with --percent or --one-in, the value given: the rise, to find the run, or "
                  "the run, to find the rise"),
               kGivenNames},
};

// Taken as a rise, 80 mm at 2 per cent needs 80 x 100 / 2 = 4000 mm of run. Taken as a run, it
// gives 80 x 2 / 100 = 1.6 mm of rise.
constexpr std::array<std::string_view, 5> kExample{"--unit", "mm", "--percent", "2", "80"};

constexpr std::array kCommands{ToolCommand{
    .name = "grade",
    .summary = N_("the grade of a rise over a run, or the run or rise at a grade"),
    .questions = kCommandQuestions,
    .values = kValues,
    .options = kOptions,
    .example = kExample,
    .figure = FigureOutput::Optional,
}};

constexpr ToolFigure kProfile{.spoken = N_("Profile of the climb"), .fileName = "grade-profile"};

// The default branch covers kGradeOfClimb and any index outside the enumeration.
ToolAnswer Answer(const ToolForm& form) {
    const auto unit = static_cast<std::size_t>(form.choice("optUnit"));
    const GivenGrade grade{form.text("txtGrade"),
                           static_cast<GradeForm>(form.choice("optGradeForm"))};
    ClimbAnswer climb;
    switch (form.question()) {
        case kRunForRise:
            climb = RunForRise(form.text("txtRise"), grade, unit);
            break;
        case kRiseForRun:
            climb = RiseForRun(form.text("txtRun"), grade, unit);
            break;
        default:
            climb = GradeOfClimb(form.text("txtRise"), form.text("txtRun"), unit);
    }
    // A refused answer carries only its problem: no text and no figure.
    if (!climb.problem.empty()) {
        return {{}, std::move(climb.problem), {}};
    }
    // DrawProfile gives none when the run is not above 0, so the answer then has text but no
    // figure.
    std::optional<Figure> profile = DrawProfile(climb);
    return {{std::move(climb.text)}, {}, std::move(profile)};
}

}  // namespace

// constinit makes the whole description constant-initialized, so it is complete before any dynamic
// initialization runs.
extern constinit const ToolDescription kGradeTool{
    .name = "grade",
    .caption = N_("Grade"),
    .menu = N_("&Grade..."),
    .window = "frmGrade",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::OnRequest,
    .result = N_("Grade result"),
    .figure = &kProfile,
    .commands = kCommands,
    .manual = {},
    .answer = &Answer,
};
