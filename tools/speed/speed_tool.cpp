/*
 * Describes the scale speed tool to the forms: four fields, a unit choice for the distance and one
 * for the speed, three questions each listing the controls it reads, and a "speed" command whose
 * flags pick the question. Answer reads the scale first, builds a ModelDistance from the distance
 * field and its unit, and hands the question to MeasuredSpeed, SecondsAtSpeed or TimingTableFor.
 * Lines turns a SpeedAnswer into the form's answer. The choices' positions are used as
 * kLengthUnits positions and SpeedUnit values, so the caption lists must follow those orders.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/length_units.h"
#include "engine/named_scales.h"
#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/speed/scale_speed.h"

// Scale speed: the speed of a timed run, the seconds a run takes at a speed,
// or a timing table, for any named scale or 1:R.
namespace {

// The distance captions are the units' names in kLengthUnits order, so a chosen position is the
// unit's position there.
constexpr auto kDistanceCaptions = [] {
    std::array<std::string_view, kLengthUnits.size()> captions{};
    for (std::size_t unit = 0; unit < captions.size(); ++unit) {
        captions[unit] = kLengthUnits[unit].name;
    }
    return captions;
}();

// Captions such as km/h, in SpeedUnit order, so a chosen position casts straight to SpeedUnit.
constexpr auto kSpeedCaptions = [] {
    std::array<std::string_view, kSpeedUnits.size()> captions{};
    for (std::size_t unit = 0; unit < captions.size(); ++unit) {
        captions[unit] = kSpeedUnits[unit].caption;
    }
    return captions;
}();

// The command-line names mph and kmh with their positions, for the --table option.
constexpr auto kSpeedNames = [] {
    std::array<OptionName, kSpeedUnits.size()> names{};
    for (std::size_t unit = 0; unit < names.size(); ++unit) {
        names[unit] = {kSpeedUnits[unit].name, static_cast<int>(unit)};
    }
    return names;
}();

constexpr std::array kFields{
    ToolField{.control = "txtDistance",
              .label = N_("&Distance:"),
              .spoken = N_("Distance"),
              .valueName = "DISTANCE",
              .units = "optUnit"},
    ToolField{.control = "cboScale",
              .label = N_("Sca&le:"),
              .spoken = N_("Scale"),
              .valueName = "NAME",
              .kind = FieldKind::Scale,
              .start = kFirstScaleChoice},
    ToolField{.control = "txtSeconds",
              .label = N_("Sec&onds:"),
              .spoken = N_("Seconds"),
              .valueName = "SECONDS"},
    ToolField{.control = "txtSpeed",
              .label = N_("Scale s&peed:"),
              .spoken = N_("Scale speed"),
              .valueName = "V",
              .units = "optSpeedUnit"},
};

// The distance unit starts at kFeet, the same default as ModelDistance and SpeedForm.
constexpr std::array kChoices{
    ToolChoice{.control = "optUnit", .captions = kDistanceCaptions, .start = kFeet},
    ToolChoice{.control = "optSpeedUnit", .captions = kSpeedCaptions},
};

// The table's caption names its first and last speed.
constexpr std::string_view kTableQuestion = N_("A &timing table for 10 to 100 scale mph or km/h");
// Changing either table constant fails the build until the caption above matches the new speeds.
static_assert(kTableStep == 10 && kTableStep * kTableRows == 100);

// Measured shows both speed units, so it reads no speed unit; Table reads neither seconds nor
// speed.
constexpr std::array<std::string_view, 4> kMeasuredReads{"txtDistance", "optUnit", "cboScale",
                                                         "txtSeconds"};
constexpr std::array<std::string_view, 5> kWantedReads{"txtDistance", "optUnit", "cboScale",
                                                       "txtSpeed", "optSpeedUnit"};
constexpr std::array<std::string_view, 4> kTableReads{"txtDistance", "optUnit", "cboScale",
                                                      "optSpeedUnit"};

// Positions in kQuestions, compared with form.question() in Answer; they must follow that list's
// order.
enum Question : std::size_t { kMeasured, kWanted, kTable };

constexpr std::array kQuestions{
    ToolQuestion{N_("The scale &speed of a timed run"), kMeasuredReads},
    ToolQuestion{N_("The seconds a run takes &at a scale speed"), kWantedReads},
    ToolQuestion{kTableQuestion, kTableReads},
};

constexpr std::array<std::string_view, 2> kSpeedFlags{"--mph", "--kmh"};
constexpr std::array<std::string_view, 1> kTableFlag{"--table"};

// Measured has no flag of its own; --mph or --kmh ask Wanted, and --table asks Table, which takes
// no lists.
constexpr std::array kCommandQuestions{
    CommandQuestion{kMeasured},
    CommandQuestion{kWanted, kSpeedFlags},
    CommandQuestion{.question = kTable, .askedBy = kTableFlag, .takesLists = false},
};

// The plain values fill the distance and then the seconds, as 3 and 10.4 in the example.
constexpr std::array<std::string_view, 2> kValues{"txtDistance", "txtSeconds"};

// --mph and --kmh each set the speed and also set the speed unit to their SpeedUnit position;
// --table sets only the unit, named by kSpeedNames.
constexpr std::array kOptions{
    ToolOption{"--unit", ToolOptionKind::Choice, "optUnit", N_("unit of DISTANCE")},
    ToolOption{"--scale", ToolOptionKind::Value, "cboScale", N_("scale of the model")},
    ToolOption{.flag = "--mph",
               .kind = ToolOptionKind::Value,
               .sets = "txtSpeed",
               .meaning = N_("the seconds the model takes over DISTANCE at V scale miles per hour"),
               .valueName = "V",
               .alsoSets = {"optSpeedUnit", static_cast<int>(SpeedUnit::Mph)}},
    ToolOption{
        .flag = "--kmh",
        .kind = ToolOptionKind::Value,
        .sets = "txtSpeed",
        .meaning = N_("the seconds the model takes over DISTANCE at V scale kilometres per hour"),
        .valueName = "V",
        .alsoSets = {"optSpeedUnit", static_cast<int>(SpeedUnit::Kmh)}},
    ToolOption{.flag = "--table",
               .kind = ToolOptionKind::Choice,
               .sets = "optSpeedUnit",
               .meaning = N_(
                   "the seconds over DISTANCE at 10, 20 ... 100 scale mph or km/h, one line each"),
               .names = kSpeedNames},
};

// OO scale, 3 feet (the starting unit) timed at 10.4 seconds.
constexpr std::array<std::string_view, 4> kExample{"--scale", "OO", "3", "10.4"};

constexpr std::array kCommands{ToolCommand{
    .name = "speed",
    .summary = N_("the scale speed of a model timed over a distance, or the seconds it takes at "
                  "a scale speed"),
    .questions = kCommandQuestions,
    .values = kValues,
    .options = kOptions,
    .example = kExample,
}};

// A problem gives no lines; otherwise the text is the answer's one line.
ToolAnswer Lines(SpeedAnswer answer) {
    if (!answer.problem.empty()) {
        return {{}, std::move(answer.problem), {}};
    }
    return {{std::move(answer.text)}, {}, {}};
}

ToolAnswer Answer(const ToolForm& form) {
    const std::string_view typed = form.text("cboScale");
    const ScaleNameReading scale = ReadScaleName(typed);
    // A scale that names no ratio is refused before any value is read.
    if (scale.ratio <= 0) {
        return {{}, ScaleMeaning(scale, typed), {}};
    }
    // The unit choice's position is taken as the position in kLengthUnits, in the order
    // kDistanceCaptions lists them.
    const ModelDistance distance{form.text("txtDistance"),
                                 static_cast<std::size_t>(form.choice("optUnit")), scale.ratio};
    const auto speedUnit = static_cast<SpeedUnit>(form.choice("optSpeedUnit"));
    switch (form.question()) {
        case kWanted:
            return Lines(SecondsAtSpeed(distance, form.text("txtSpeed"), speedUnit));
        case kTable: {
            TimingTable table = TimingTableFor(distance, speedUnit);
            // On a problem the table has no lines, so the answer carries only the sentence.
            return {std::move(table.lines), std::move(table.problem), {}};
        }
        // Measured, and any other position, reads the seconds.
        default:
            return Lines(MeasuredSpeed(distance, form.text("txtSeconds")));
    }
}

constexpr std::array<std::string_view, 1> kFormerAddresses{"scale-speed"};

}  // namespace

// Answers only on request, under its result caption, with no figure.
extern constinit const ToolDescription kSpeedTool{
    .name = "speed",
    .caption = N_("Scale Speed"),
    .menu = N_("Scale &Speed..."),
    .window = "frmScaleSpeed",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::OnRequest,
    .result = N_("Scale speed result"),
    .figure = nullptr,
    .commands = kCommands,
    .manual = {},
    .answer = &Answer,
    .formerAddresses = kFormerAddresses,
};
