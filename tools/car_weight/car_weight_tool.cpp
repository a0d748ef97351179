/*
 * Describes the car weight tool for both its window and its command. The single question reads the
 * length, its unit and the scale. Answer reads the scale text and refuses with that scale's
 * meaning when it gives no positive ratio; otherwise the length, unit index, ratio and scale text
 * go to CarWeight. The "car-weight" command takes LENGTH as its value, with the scale and the unit
 * as options.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/named_scales.h"
#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/car_weight/car_weight.h"
#include "tools/shared/length_unit_options.h"

// Car weight: what the modellers' recommended practice says a car of a body
// length should weigh, in N, HO, S and O.
namespace {

using namespace car_weight;

// The length field names "optUnit" as its units choice. The scale field is a drop-down starting at
// kFirstScaleChoice.
constexpr std::array kFields{
    ToolField{.control = "txtLength",
              .label = N_("&Body length:"),
              .spoken = N_("Body length"),
              .valueName = "LENGTH",
              .units = "optUnit",
              .help = N_("The length of the car's body, without its couplers")},
    ToolField{.control = "cboScale",
              .label = N_("Sca&le:"),
              .spoken = N_("Scale"),
              .valueName = "NAME",
              .kind = FieldKind::Scale,
              .start = kFirstScaleChoice},
};

constexpr std::array kChoices{
    ToolChoice{.control = "optUnit",
               .legend = N_("Unit of the body length"),
               .captions = kLengthUnitCaptions},
};

// The one question reads all three controls, so all of them stay enabled.
constexpr std::array<std::string_view, 3> kReads{"txtLength", "optUnit", "cboScale"};
constexpr std::array kQuestions{ToolQuestion{N_("The recommended weight of a car"), kReads}};

// The command asks question 0, which is the only one.
constexpr std::array kCommandQuestions{CommandQuestion{.question = 0}};

constexpr std::array<std::string_view, 1> kValues{"txtLength"};

constexpr std::array kOptions{
    ToolOption{"--scale", ToolOptionKind::Value, "cboScale", N_("scale of the car")},
    ToolOption{"--unit", ToolOptionKind::Choice, "optUnit", N_("unit of LENGTH"), kLengthUnitNames},
};

// This shows the options before the value: car-weight --scale HO 6.
constexpr std::array<std::string_view, 3> kExample{"--scale", "HO", "6"};

constexpr std::array kCommands{ToolCommand{
    .name = "car-weight",
    .summary = N_("the recommended weight of a car of a body length"),
    .questions = kCommandQuestions,
    .values = kValues,
    .options = kOptions,
    .example = kExample,
}};

// A ratio of 0 or less means the scale text was not read, and ScaleMeaning words why.
ToolAnswer Answer(const ToolForm& form) {
    const std::string_view typed = form.text("cboScale");
    const ScaleNameReading scale = ReadScaleName(typed);
    if (scale.ratio <= 0) {
        return {{}, ScaleMeaning(scale, typed), {}};
    }
    // The unit is the selected option's index, which CarWeight uses as a position in kLengthUnits.
    return CarWeight(form.text("txtLength"), static_cast<std::size_t>(form.choice("optUnit")),
                     scale.ratio, typed);
}

}  // namespace

// With OnRequest the window answers only on Compute, and with no figure it has no Save or Print.
extern constinit const ToolDescription kCarWeightTool{
    .name = "car-weight",
    .caption = N_("Car Weight"),
    .menu = N_("Car &Weight..."),
    .window = "frmCarWeight",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::OnRequest,
    .result = N_("Car weight result"),
    .figure = nullptr,
    .commands = kCommands,
    .manual =
        N_("The recommended practice weighs a car at an initial weight plus a weight per inch of "
           "its body length: in N 0.5 oz + 0.15 oz/in, in HO (and H0) 1 oz + 0.5 oz/in, in S 2 oz "
           "+ 0.5 oz/in, in O 5 oz + 1 oz/in. The weight is worked out on the decimal length "
           "typed and rounded to 0.1 oz and to the whole gram (1 oz = 28.349523125 g), a tie to "
           "the even neighbour."),
    .answer = &Answer,
};
