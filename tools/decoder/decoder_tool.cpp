/*
 * Describes the decoder tool to the forms engine: its six questions, the fields and option groups
 * they read, the command-line commands that lead to the same questions, and the function that
 * answers. Fields and choices are named by their control names, and each question lists the names
 * it reads. Answer dispatches on the question index, passes the field texts and choice indexes to
 * the address, CV29 and momentum functions, and turns each DecoderAnswer into a ToolAnswer through
 * Lines.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/decoder/cv29.h"
#include "tools/decoder/decoder_addresses.h"
#include "tools/decoder/momentum.h"

// DCC decoder CVs: a locomotive's address as CV17 and CV18 and back, CV29
// from the decoder's settings and back, a consist's CV19, and the times that
// the momentum CVs stand for.
namespace {

// The values are indexes into kQuestions, and Answer and the CommandQuestions compare against
// them, so the enum and kQuestions must list the questions in the same order.
enum Question : std::size_t {
    kAddressToCvs,
    kCvsToAddress,
    kSettingsToCv29,
    kCv29ToSettings,
    kConsist,
    kMomentum,
};

// The control names here are the ones form.text() and the read lists use. Each help text repeats
// the range that the matching reader checks, for example 192 to 231 for CV17.
constexpr std::array kFields{
    ToolField{.control = "txtAddress",
              .label = N_("&Locomotive address:"),
              .spoken = N_("Locomotive address"),
              .valueName = "ADDRESS",
              .help = N_("1 to 10239")},
    ToolField{.control = "txtCv17",
              .label = N_("CV1&7:"),
              .spoken = N_("CV17"),
              .valueName = "CV17",
              .help = N_("192 to 231")},
    ToolField{.control = "txtCv18",
              .label = N_("CV1&8:"),
              .spoken = N_("CV18"),
              .valueName = "CV18",
              .help = N_("0 to 255")},
    ToolField{.control = "txtCv29",
              .label = N_("CV2&9:"),
              .spoken = N_("CV29"),
              .valueName = "CV29",
              .help = N_("0 to 255")},
    ToolField{.control = "txtConsist",
              .label = N_("Consis&t address:"),
              .spoken = N_("Consist address"),
              .valueName = "ADDRESS",
              .help = N_("1 to 127, or 0 for no consist")},
    ToolField{.control = "txtMomentum",
              .label = N_("CV&3 or CV4:"),
              .spoken = N_("CV3 or CV4"),
              .valueName = "VALUE",
              .help = N_("0 to 255")},
};

constexpr std::array<std::string_view, 2> kDirections{N_("No&rmal"), N_("Re&versed")};
// The decoder's speed steps, in the order of kSpeedStepsInUse: 28 and 128 set
// the same bit of CV29, and the momentum per step differs.
constexpr std::array<std::string_view, 3> kSpeedSteps{"1&4", "&28", "&128"};
// Answer uses the optSteps index to pick from kSpeedStepsInUse, so both arrays must have the same
// length and the same order: 14, 28, 128.
static_assert(kSpeedSteps.size() == kSpeedStepsInUse.size());
// In this group and the ones around it, index 0 is the option that leaves its CV29 bit clear, so
// the order of each pair matters.
constexpr std::array<std::string_view, 2> kAnalog{N_("O&ff"), N_("&On")};
constexpr std::array<std::string_view, 2> kRailCom{N_("&No"), N_("&Yes")};
constexpr std::array<std::string_view, 2> kSpeedCurves{N_("Curve of CV2, CV&5 and CV6"),
                                                       N_("Ta&ble in CV67 to CV94")};
constexpr std::array<std::string_view, 2> kAddressing{N_("&Short, in CV1"),
                                                      N_("Lon&g, in CV17 and CV18")};
constexpr std::array<std::string_view, 2> kConsistDirections{N_("For&ward"), N_("Bac&kward")};

// The index of "&28" in kSpeedSteps, handed to the optSteps choice below.
constexpr int k28Steps = 1;

// optSteps serves two questions: it is one of the CV29 settings and the speed-step count for
// momentum.
constexpr std::array kChoices{
    ToolChoice{"optDirection", N_("Direction"), kDirections},
    ToolChoice{"optSteps", N_("Speed steps"), kSpeedSteps, k28Steps},
    ToolChoice{"optAnalog", N_("Analog operation"), kAnalog},
    ToolChoice{"optRailCom", N_("RailCom"), kRailCom},
    ToolChoice{"optSpeedCurve", N_("Speed curve"), kSpeedCurves},
    ToolChoice{"optAddressing", N_("Address"), kAddressing},
    ToolChoice{"optConsistDirection", N_("Direction in the consist"), kConsistDirections},
};

// The choices of CV29's settings in the order of kCv29Settings: Index 0 leaves
// the setting's bit clear, any other sets it.
constexpr std::array<std::string_view, kCv29Settings.size()> kSettingsReads{
    "optDirection", "optSteps", "optAnalog", "optRailCom", "optSpeedCurve", "optAddressing"};

// Each list names the fields and choices one question reads. The consist list also holds the
// direction choice that ConsistCv19 needs.
constexpr std::array<std::string_view, 1> kAddressReads{"txtAddress"};
constexpr std::array<std::string_view, 2> kCvsReads{"txtCv17", "txtCv18"};
constexpr std::array<std::string_view, 1> kCv29Reads{"txtCv29"};
constexpr std::array<std::string_view, 2> kConsistReads{"txtConsist", "optConsistDirection"};
constexpr std::array<std::string_view, 2> kMomentumReads{"txtMomentum", "optSteps"};

// Order must match the Question enum, since form.question() returns an index into this list.
constexpr std::array kQuestions{
    ToolQuestion{N_("The CVs of a locomotive &address"), kAddressReads},
    ToolQuestion{N_("The address &in CV17 and CV18"), kCvsReads},
    ToolQuestion{N_("CV29 from the &decoder's settings"), kSettingsReads},
    ToolQuestion{N_("The settings of a CV29 val&ue"), kCv29Reads},
    ToolQuestion{N_("CV19 of a consist addr&ess"), kConsistReads},
    ToolQuestion{N_("The &momentum of CV3 or CV4"), kMomentumReads},
};

// ---- The command line

constexpr std::array<OptionName, 2> kAddressFrom{{{"address", 0}, {"cvs", 1}}};
constexpr std::array<OptionName, 2> kCv29From{{{"settings", 0}, {"value", 1}}};

// The value of --from picks which of the two questions the address command asks.
constexpr std::array kAddressQuestions{
    CommandQuestion{.question = kAddressToCvs, .when = "--from=address"},
    CommandQuestion{.question = kCvsToAddress, .when = "--from=cvs"},
};
// Covers the fields used by both address questions: txtAddress for the first, txtCv17 and txtCv18
// for the second.
constexpr std::array<std::string_view, 3> kAddressValues{"txtAddress", "txtCv17", "txtCv18"};
constexpr std::array kAddressOptions{
    ToolOption{
        .flag = "--from",
        .kind = ToolOptionKind::Choice,
        .sets = {},
        .meaning = N_("what is given: a locomotive's ADDRESS, or the values of CV17 and CV18"),
        .names = kAddressFrom},
};
constexpr std::array<std::string_view, 1> kAddressExample{"1234"};

// The settings are options alone: there is no list of them to read.
constexpr std::array kCv29Questions{
    CommandQuestion{.question = kSettingsToCv29, .when = "--from=settings", .takesLists = false},
    CommandQuestion{.question = kCv29ToSettings, .when = "--from=value"},
};
constexpr std::array<std::string_view, 1> kCv29Values{"txtCv29"};

// The numbers are indexes into kSpeedSteps, not positions in this list: "28" is index 1, "14"
// index 0, "128" index 2.
constexpr std::array<OptionName, 3> kStepNames{{{"28", 1}, {"14", 0}, {"128", 2}}};
// In each of these pairs, 0 is the form's option with the bit clear and 1 the option with it set,
// matching the choice arrays above.
constexpr std::array<OptionName, 2> kReverseSwitch{{{"normal", 0}, {"reversed", 1}}};
constexpr std::array<OptionName, 2> kAnalogSwitch{{{"digital-only", 0}, {"analog", 1}}};
constexpr std::array<OptionName, 2> kRailComSwitch{{{"no-railcom", 0}, {"railcom", 1}}};
constexpr std::array<OptionName, 2> kSpeedTableSwitch{{{"speed-curve", 0}, {"speed-table", 1}}};
constexpr std::array<OptionName, 2> kLongSwitch{{{"short", 0}, {"long", 1}}};

// The number in parentheses in each meaning is the amount the setting adds to CV29. --steps is a
// Choice because it has three values; the rest are Switches with two.
constexpr std::array kCv29Options{
    ToolOption{
        .flag = "--from",
        .kind = ToolOptionKind::Choice,
        .sets = {},
        .meaning = N_("what is given: the settings, by the options below, or the value of CV29"),
        .names = kCv29From},
    ToolOption{"--steps", ToolOptionKind::Choice, "optSteps",
               N_("speed steps: 14, or 28 and 128 alike"), kStepNames},
    ToolOption{"--reverse", ToolOptionKind::Switch, "optDirection",
               N_("direction reversed (1); without it, normal"), kReverseSwitch},
    ToolOption{"--analog", ToolOptionKind::Switch, "optAnalog",
               N_("analog operation on (4); without it, off"), kAnalogSwitch},
    ToolOption{"--railcom", ToolOptionKind::Switch, "optRailCom",
               N_("RailCom on (8); without it, off"), kRailComSwitch},
    ToolOption{
        "--speed-table", ToolOptionKind::Switch, "optSpeedCurve",
        N_("the speed table in CV67 to CV94 (16); without it, the curve of CV2, CV5 and CV6"),
        kSpeedTableSwitch},
    ToolOption{"--long", ToolOptionKind::Switch, "optAddressing",
               N_("the long address in CV17 and CV18 (32); without it, the short address in CV1"),
               kLongSwitch},
};
// By the option texts, --analog and --long add 4 + 32 to CV29, on top of whatever the 28-step
// setting adds.
constexpr std::array<std::string_view, 4> kCv29Example{"--steps", "28", "--analog", "--long"};

// The consist and momentum commands each have one question, so they need no --from option.
constexpr std::array kConsistQuestions{CommandQuestion{kConsist}};
constexpr std::array<std::string_view, 1> kConsistValues{"txtConsist"};
constexpr std::array kConsistOptions{
    ToolOption{"--reverse", ToolOptionKind::Switch, "optConsistDirection",
               N_("the locomotive runs reversed in the consist; without it, forward"),
               kReverseSwitch},
};
// Asks for CV19 of consist address 103 reversed: 103 + 128 = 231.
constexpr std::array<std::string_view, 2> kConsistExample{"--reverse", "103"};

constexpr std::array kMomentumQuestions{CommandQuestion{kMomentum}};
constexpr std::array<std::string_view, 1> kMomentumValues{"txtMomentum"};
constexpr std::array kMomentumOptions{
    ToolOption{"--steps", ToolOptionKind::Choice, "optSteps", N_("speed steps in use"), kStepNames},
};
// CV3 or CV4 = 10 at 28 steps: 10 * 896 ms = 8.96 seconds overall, and 10 * 32 ms = 0.32 seconds
// per step.
constexpr std::array<std::string_view, 3> kMomentumExample{"--steps", "28", "10"};

constexpr std::array kCommands{
    ToolCommand{
        .name = "address",
        .summary = N_("a locomotive's address as the values of CV17 and CV18, or back"),
        .questions = kAddressQuestions,
        .values = kAddressValues,
        .options = kAddressOptions,
        .example = kAddressExample,
    },
    ToolCommand{
        .name = "cv29",
        .summary = N_("CV29 of a locomotive decoder from its settings, or the settings of a value"),
        .questions = kCv29Questions,
        .values = kCv29Values,
        .options = kCv29Options,
        .example = kCv29Example,
    },
    ToolCommand{
        .name = "consist",
        .summary = N_("CV19 of a locomotive in a consist"),
        .questions = kConsistQuestions,
        .values = kConsistValues,
        .options = kConsistOptions,
        .example = kConsistExample,
    },
    ToolCommand{
        .name = "momentum",
        .summary =
            N_("the seconds that CV3 or CV4 takes from stop to full speed, and per speed step"),
        .questions = kMomentumQuestions,
        .values = kMomentumValues,
        .options = kMomentumOptions,
        .example = kMomentumExample,
    },
};

// A refusal gives no lines and carries the problem sentence. Otherwise the text becomes the only
// line.
ToolAnswer Lines(DecoderAnswer answer) {
    if (!answer.problem.empty()) {
        return {{}, std::move(answer.problem), {}};
    }
    return {{std::move(answer.text)}, {}, {}};
}

// Adds up the bits of the settings whose choice is not at index 0. A choice left at index 0 adds
// nothing.
int Cv29OfSettings(const ToolForm& form) {
    int value = 0;
    for (std::size_t setting = 0; setting < kCv29Settings.size(); ++setting) {
        // Both 28 (index 1) and 128 (index 2) count as nonzero, so they set the same bit, as the
        // kSpeedSteps comment says.
        value += form.choice(kSettingsReads[setting]) != 0 ? kCv29Settings[setting].bit : 0;
    }
    return value;
}

// Hands each question to its reader function. The address-to-CVs question falls to the default
// branch, which also catches any index not listed.
ToolAnswer Answer(const ToolForm& form) {
    switch (form.question()) {
        case kCvsToAddress:
            return Lines(AddressOfCvs(form.text("txtCv17"), form.text("txtCv18")));
        case kSettingsToCv29:
            // This question cannot be refused, because it reads only choices and every choice has
            // a valid index.
            return {{Cv29Line(Cv29OfSettings(form))}, {}, {}};
        case kCv29ToSettings:
            return Lines(Cv29Meaning(form.text("txtCv29")));
        case kConsist:
            return Lines(
                ConsistCv19(form.text("txtConsist"), form.choice("optConsistDirection") == 1));
        case kMomentum:
            return Lines(
                MomentumTimes(form.text("txtMomentum"),
                              kSpeedStepsInUse[static_cast<std::size_t>(form.choice("optSteps"))]));
        default:
            return Lines(AddressCvs(form.text("txtAddress")));
    }
}

}  // namespace

// The one object outside the anonymous namespace. It ties the tables above and Answer together.
// constinit makes it constant-initialised, so it is complete before any dynamic initialisation
// could read it.
extern constinit const ToolDescription kDecoderTool{
    .name = "decoder",
    .caption = N_("Decoder CVs"),
    .menu = N_("&Decoder CVs..."),
    .window = "frmDecoderCvs",
    .questions = kQuestions,
    .fields = kFields,
    .choices = kChoices,
    .answering = Answering::OnRequest,
    .result = N_("Decoder CVs result"),
    .figure = nullptr,
    .commands = kCommands,
    .manual = {},
    .answer = &Answer,
};
