/*
 * Describes the curves-and-turnouts tool to the shared form and command-line framework. It sets
 * out five questions, the fields and the unit choice each question reads, and two commands,
 * "curve" and "frog", that turn a --from option into one of those questions. The Answer function
 * sends a filled form to the curve or frog calculations. Everything here is constexpr data except
 * Answer. The exported kCurveTool ties these tables together. The Question enumerators are
 * compared with the form's question index, so they must follow the order of kQuestions.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/named_scales.h"
#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/curve/degree_of_curvature.h"
#include "tools/curve/frog.h"
#include "tools/shared/length_unit_options.h"

// Curves and turnouts: a model radius as its full-size radius and degree of
// curvature, a degree of curvature as a model radius, and a turnout's frog
// number as its angle, and back.
namespace {

using namespace curve;

// Shown with the degrees field, this gives the full-size radius formula of each definition,
// matching the manual text below.
constexpr std::string_view kDegreesHelp =
    N_("By the chord, the angle a 100 ft chord spans: R = 50 / sin(D / 2); by the arc, the angle "
       "a 100 ft arc spans: R = 18000 / (pi x D); R in full-size feet");
// Both frog fields share this text, so the number and the angle explain the same definition and
// its difference from the cotangent one.
constexpr std::string_view kFrogHelp =
    N_("By the half-angle definition: N = 1 / (2 tan(angle / 2)); the cotangent definition, "
       "N = 1 / tan(angle), gives 9.46 degrees for #6, not 9.53");

// The radius field takes its unit from the optUnit choice. The degrees field names no unit because
// an angle needs no length unit.
constexpr std::array kFields{
    ToolField{.control = "txtRadius",
              .label = N_("Model &radius:"),
              .spoken = N_("Model radius"),
              .valueName = "RADIUS",
              .units = "optUnit"},
    ToolField{.control = "txtDegrees",
              .label = N_("&Degrees of curvature:"),
              .spoken = N_("Degrees of curvature"),
              .valueName = "DEGREES",
              .help = kDegreesHelp},
    ToolField{.control = "cboScale",
              .label = N_("Sca&le:"),
              .spoken = N_("Scale"),
              .valueName = "NAME",
              .kind = FieldKind::Scale,
              .start = kFirstScaleChoice},
    ToolField{.control = "txtFrogNumber",
              .label = N_("Frog &number:"),
              .spoken = N_("Frog number"),
              .valueName = "NUMBER",
              .help = kFrogHelp},
    ToolField{.control = "txtFrogAngle",
              .label = N_("Frog &angle in degrees:"),
              .spoken = N_("Frog angle in degrees"),
              .valueName = "ANGLE",
              .help = kFrogHelp},
};

constexpr std::array kChoices{
    ToolChoice{.control = "optUnit",
               .legend = N_("Unit of the model radius"),
               .captions = kLengthUnitCaptions},
};

// The curve questions also read the unit and the scale, because converting between model and full
// size needs both. Each frog question reads only its own field.
constexpr std::array<std::string_view, 3> kRadiusReads{"txtRadius", "optUnit", "cboScale"};
constexpr std::array<std::string_view, 3> kDegreesReads{"txtDegrees", "optUnit", "cboScale"};
constexpr std::array<std::string_view, 1> kFrogNumberReads{"txtFrogNumber"};
constexpr std::array<std::string_view, 1> kFrogAngleReads{"txtFrogAngle"};

// These values are positions in kQuestions and are used as the form's question index, so their
// order must match that array.
enum Question : std::size_t {
    kDegreesOfRadius,
    kRadiusByChord,
    kRadiusByArc,
    kFrogAngle,
    kFrogNumber
};

constexpr std::array kQuestions{
    ToolQuestion{N_("The de&grees of curvature of a model radius"), kRadiusReads},
    ToolQuestion{N_("The model radius of degrees by the c&hord"), kDegreesReads},
    ToolQuestion{N_("The model radius of degrees &by the arc"), kDegreesReads},
    ToolQuestion{N_("The fr&og angle of a frog number"), kFrogNumberReads},
    ToolQuestion{N_("The frog n&umber of a frog angle"), kFrogAngleReads},
};

// ---- curve

constexpr std::array kCurveQuestions{
    CommandQuestion{.question = kDegreesOfRadius, .when = "--from=radius"},
    CommandQuestion{.question = kRadiusByChord, .when = "--from=chord"},
    CommandQuestion{.question = kRadiusByArc, .when = "--from=arc"},
};

constexpr std::array<std::string_view, 2> kCurveValues{"txtRadius", "txtDegrees"};

constexpr std::array<OptionName, 3> kCurveFrom{{{"radius", 0}, {"chord", 1}, {"arc", 2}}};

// --from names no control and only picks among kCurveQuestions by their when texts. --scale and
// --unit name the controls cboScale and optUnit.
constexpr std::array kCurveOptions{
    ToolOption{"--from",
               ToolOptionKind::Choice,
               {},
               N_("what the value is: a model RADIUS, or DEGREES of curvature by the chord or by "
                  "the arc"),
               kCurveFrom},
    ToolOption{"--scale", ToolOptionKind::Value, "cboScale", N_("scale of the model")},
    ToolOption{"--unit", ToolOptionKind::Choice, "optUnit",
               N_("unit of RADIUS, and of the model radius answered"), kLengthUnitNames},
};

constexpr std::array<std::string_view, 3> kCurveExample{"--scale", "HO", "22"};

// ---- frog

constexpr std::array kFrogQuestions{
    CommandQuestion{.question = kFrogAngle, .when = "--from=number"},
    CommandQuestion{.question = kFrogNumber, .when = "--from=angle"},
};

constexpr std::array<std::string_view, 2> kFrogValues{"txtFrogNumber", "txtFrogAngle"};

constexpr std::array<OptionName, 2> kFrogFrom{{{"number", 0}, {"angle", 1}}};

constexpr std::array kFrogOptions{
    ToolOption{"--from",
               ToolOptionKind::Choice,
               {},
               N_("what the value is: a frog NUMBER, or a frog ANGLE in degrees"),
               kFrogFrom},
};

constexpr std::array<std::string_view, 1> kFrogExample{"6"};

constexpr std::array kCommands{
    ToolCommand{
        .name = "curve",
        .summary = N_("the degree of curvature of a model radius, or back"),
        .questions = kCurveQuestions,
        .values = kCurveValues,
        .options = kCurveOptions,
        .example = kCurveExample,
        .figure = FigureOutput::Optional,
    },
    ToolCommand{
        .name = "frog",
        .summary = N_("the angle of a turnout's frog number, or back"),
        .questions = kFrogQuestions,
        .values = kFrogValues,
        .options = kFrogOptions,
        .example = kFrogExample,
        .figure = FigureOutput::Optional,
    },
};

constexpr ToolFigure kDrawing{.spoken = N_("Curve or frog drawing"), .fileName = "track-drawing"};

// Frog questions need neither a scale nor a unit, so they are answered before the scale is read,
// and a bad scale name never blocks a frog answer.
ToolAnswer Answer(const ToolForm& form) {
    switch (form.question()) {
        case kFrogAngle:
            return FrogAngleOfNumber(form.text("txtFrogNumber"));
        case kFrogNumber:
            return FrogNumberOfAngle(form.text("txtFrogAngle"));
        default:
            break;
    }
    const std::string_view typed = form.text("cboScale");
    const ScaleNameReading scale = ReadScaleName(typed);
    // A ratio of 0 or less means the typed text did not give a usable scale. The answer then holds
    // only ScaleMeaning's explanation as its problem, with no lines and no figure.
    if (scale.ratio <= 0) {
        return {{}, ScaleMeaning(scale, typed), {}};
    }
    // The chosen unit's index is passed on as it stands; the curve calculations use it as an index
    // into kLengthUnits.
    const ModelCurve curve{scale.ratio, static_cast<std::size_t>(form.choice("optUnit"))};
    switch (form.question()) {
        case kRadiusByChord:
            return ModelRadiusOfDegrees(form.text("txtDegrees"), CurveDefinition::Chord, curve);
        case kRadiusByArc:
            return ModelRadiusOfDegrees(form.text("txtDegrees"), CurveDefinition::Arc, curve);
        default:
            // kDegreesOfRadius reaches the default branch, as would any other question index that
            // is not handled above.
            return DegreesOfModelRadius(form.text("txtRadius"), curve);
    }
}

}  // namespace

// constinit makes the compiler initialise this description at compile time, so other translation
// units can read it during static initialisation without depending on the order of initialisation.
extern constinit const ToolDescription kCurveTool{
    .name = "curve",
    .caption = N_("Curves and Turnouts"),
    .menu = N_("&Curves and Turnouts..."),
    .window = "frmCurves",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::OnRequest,
    .result = N_("Curve or turnout result"),
    .figure = &kDrawing,
    .commands = kCommands,
    .manual =
        N_("A curve's degree by the chord, as American railways measure it, is the angle at its "
           "centre between the ends of a 100 ft chord: R = 50 / sin(D / 2); by the arc, of a 100 "
           "ft arc: R = 18000 / (pi x D); R in full-size feet. A frog number N is by the "
           "half-angle definition, N = 1 / (2 tan(angle / 2)); the cotangent definition, N = 1 / "
           "tan(angle), gives a slightly smaller angle: 9.46 degrees for #6, not 9.53."),
    .answer = &Answer,
};
