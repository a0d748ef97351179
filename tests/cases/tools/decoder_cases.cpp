/*
 * Builds the decoder tool's table for six questions: a long address to CV17 and CV18 and back,
 * settings to CV29 and back, a consist address to CV19, and momentum to seconds. Asked sets what
 * every case shares, and each question's builder adds its fields and options. Says or Refuses then
 * wraps the question with the expected answer line or refusal message. The cases walk each range
 * to both ends and one step past, and each kind of refused input: empty, fractional, negative,
 * worded or out of range.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/cases/tool_case.h"

// Decoder CVs: each question as a user asks it, with its answer line or the
// message that names the value refused.
namespace {

// Numbered 0 to 5 in the order written and stored as ToolCase::question. The order decides which
// question each builder below asks.
enum Question : std::size_t {
    kAddressToCvs,
    kCvsToAddress,
    kSettingsToCv29,
    kCv29ToSettings,
    kConsist,
    kMomentum,
};

using Choices = std::vector<std::pair<std::string, int>>;

// The Index of each count of speed steps in "optSteps".
enum Steps : int { k14Steps, k28Steps, k128Steps };

// Leaves lines and problem empty for Says or Refuses to fill. The address and CV questions have
// typed fields only, so they pass no choices.
ToolCase Asked(std::string name, Question question,
               std::vector<std::pair<std::string, std::string>> texts, Choices choices = {}) {
    ToolCase asked;
    asked.name = std::move(name);
    asked.tool = "decoder";
    asked.question = question;
    asked.texts = std::move(texts);
    asked.choices = std::move(choices);
    return asked;
}

// Traces the formula in the comment above: 1234 gives CV17 = 192 + 4 = 196 (1234 / 256 in whole
// numbers) and CV18 = 1234 − 1024 = 210. Addresses 1 to 127 also fit CV1, which the answer adds as
// a short address.
ToolCase Address(std::string name, std::string address) {
    return Asked(std::move(name), kAddressToCvs, {{"txtAddress", std::move(address)}});
}

// Asks the reverse, (CV17 − 192) × 256 + CV18, so 193 and 0 give 256. CV17 192 with CV18 0 makes
// address 0 and is refused.
ToolCase Cvs(std::string name, std::string cv17, std::string cv18) {
    return Asked(std::move(name), kCvsToAddress,
                 {{"txtCv17", std::move(cv17)}, {"txtCv18", std::move(cv18)}});
}

// Every setting is given, the start (28 steps, every bit else clear) with
// `changed` made, so that none stays as a case before chose it where the
// form remembers its choices.
ToolCase Settings(std::string name, const Choices& changed) {
    // Every option starts at index 0 except the steps, which start at 28. That is CV29 = 2, bit 1
    // alone, which is why each single-bit case also chooses 14 steps.
    Choices choices{{"optDirection", 0}, {"optSteps", k28Steps}, {"optAnalog", 0},
                    {"optRailCom", 0},   {"optSpeedCurve", 0},   {"optAddressing", 0}};
    // Each change overwrites the option of the same name in place, so the list keeps all six in
    // the same order. A name not among them would find no entry, so every changed name must be one
    // of the six.
    for (const auto& [choice, index] : changed) {
        std::find_if(choices.begin(), choices.end(), [&choice](const auto& setting) {
            return setting.first == choice;
        })->second = index;
    }
    // Settings are all choices; no text is typed.
    return Asked(std::move(name), kSettingsToCv29, {}, std::move(choices));
}

// Bits 0 to 5 each give one clause of the answer, and bit 6 is reported as reserved after them.
// Any value with bit 7 set is answered as an accessory decoder's. For example, 70 is 64 + 6: the
// factory clauses plus the reserved bit.
ToolCase Cv29(std::string name, std::string value) {
    return Asked(std::move(name), kCv29ToSettings, {{"txtCv29", std::move(value)}});
}

// Option 1 of optConsistDirection is reversed, which adds 128: 103 gives 231 and 127 gives 255.
// Address 0 means no consist, so reversing it still gives 0.
ToolCase Consist(std::string name, std::string address, bool reversed) {
    return Asked(std::move(name), kConsist, {{"txtConsist", std::move(address)}},
                 {{"optConsistDirection", reversed ? 1 : 0}});
}

// Each unit of the value is 0.896 seconds from stop to full speed, shared over the steps chosen. A
// value of 10 gives 8.96 seconds: 0.32 per step at 28 steps, 0.64 at 14 and 0.07 at 128.
ToolCase Momentum(std::string name, std::string value, Steps steps) {
    return Asked(std::move(name), kMomentum, {{"txtMomentum", std::move(value)}},
                 {{"optSteps", steps}});
}

// Says and Refuses each set one of the two outcomes on a built question and leave the other empty,
// as Asked made it.
ToolCase Says(ToolCase asked, std::string line) {
    asked.lines = {std::move(line)};
    return asked;
}

ToolCase Refuses(ToolCase asked, std::string problem) {
    asked.problem = std::move(problem);
    return asked;
}

// CV29 = 6 spelled out, the answer of FactoryValue. A constexpr auto of a literal is a const char
// pointer, so ReservedBitSet wraps it in std::string before appending its clause.
constexpr auto kFactorySettings =
    "direction normal; 28/128 speed steps; analog operation on; RailCom off; speed curve from "
    "CV2, CV5 and CV6; short address in CV1";

}  // namespace

std::vector<ToolCase> DecoderCases() {
    // The settings cases read CV29 as a sum of bits: the start's 28 steps give 2, adding analog
    // (4) and long addressing (32) makes 38, and every setting makes 1 + 2 + 4 + 8 + 16 + 32 = 63.
    // Whole-number fields accept exponents and a zero fraction, so 1E3 is address 1000, while 1.5
    // and 3/4 are refused.
    return {
        // A long address: CV17 = 192 + A / 256, CV18 = A mod 256.
        Says(Address("LongAddress1234", "1234"), "CV17 = 196, CV18 = 210"),
        Says(Address("HighestAddress", "10239"), "CV17 = 231, CV18 = 255"),
        Says(Address("LowestAddressIsAlsoShort", "1"),
             "CV17 = 192, CV18 = 1, or CV1 = 1 as a short address"),
        Says(Address("HighestShortAddress", "127"),
             "CV17 = 192, CV18 = 127, or CV1 = 127 as a short address"),
        Says(Address("LowestLongOnlyAddress", "128"), "CV17 = 192, CV18 = 128"),
        Says(Address("CV17StepsUpAt256", "256"), "CV17 = 193, CV18 = 0"),
        Says(Address("BlanksAroundAddress", " 42 "),
             "CV17 = 192, CV18 = 42, or CV1 = 42 as a short address"),
        Says(Address("AddressWithExponent", "1E3"), "CV17 = 195, CV18 = 232"),
        Says(Address("WholeAddressWithDecimals", "300.0"), "CV17 = 193, CV18 = 44"),
        Refuses(Address("AddressZero", "0"), "address \"0\" is not between 1 and 10239"),
        Refuses(Address("AddressAboveHighest", "10240"),
                "address \"10240\" is not between 1 and 10239"),
        Refuses(Address("NegativeAddress", "-5"), "address \"-5\" is not between 1 and 10239"),
        Refuses(Address("AddressBeyondNumbers", "1E400"),
                "address \"1E400\" is not between 1 and 10239"),
        Refuses(Address("FractionalAddress", "1.5"), "address \"1.5\" is not a whole number"),
        Refuses(Address("AddressAsFraction", "3/4"), "address \"3/4\" is not a whole number"),
        Refuses(Address("AddressWithLetters", "12abc"), "address \"12abc\" is not a whole number"),
        Refuses(Address("EmptyAddress", ""), "address is empty"),

        // And back.
        Says(Cvs("Cvs196And210", "196", "210"), "long address 1234"),
        Says(Cvs("HighestCvs", "231", "255"), "long address 10239"),
        Says(Cvs("LowestCvs", "192", "1"), "long address 1"),
        Says(Cvs("CV18Zero", "193", "0"), "long address 256"),
        Refuses(Cvs("CvsOfAddressZero", "192", "0"),
                "CV17 \"192\" and CV18 \"0\" make address 0, which is not between 1 and 10239"),
        Refuses(Cvs("CV17BelowLongAddresses", "191", "0"),
                "CV17 \"191\" is not between 192 and 231"),
        Refuses(Cvs("CV17AboveHighestAddress", "232", "0"),
                "CV17 \"232\" is not between 192 and 231"),
        Refuses(Cvs("CV18Above255", "196", "256"), "CV18 \"256\" is not between 0 and 255"),
        Refuses(Cvs("NegativeCV18", "196", "-1"), "CV18 \"-1\" is not between 0 and 255"),
        Refuses(Cvs("FractionalCV17", "196.5", "0"), "CV17 \"196.5\" is not a whole number"),
        Refuses(Cvs("WordForCV17", "high", "0"), "CV17 \"high\" is not a whole number"),
        Refuses(Cvs("EmptyCV18", "196", ""), "CV18 is empty"),

        // CV29 from the settings, each a bit of its own.
        Says(Settings("StartSettings", {}), "CV29 = 2"),
        Says(Settings("AnalogAndLongAddress", {{"optAnalog", 1}, {"optAddressing", 1}}),
             "CV29 = 38"),
        Says(Settings("FactorySettings", {{"optAnalog", 1}}), "CV29 = 6"),
        Says(Settings("FourteenStepsAlone", {{"optSteps", k14Steps}}), "CV29 = 0"),
        Says(Settings("HundredTwentyEightStepsSetTheSameBit", {{"optSteps", k128Steps}}),
             "CV29 = 2"),
        Says(Settings("ReversedIsBit0", {{"optSteps", k14Steps}, {"optDirection", 1}}), "CV29 = 1"),
        Says(Settings("AnalogIsBit2", {{"optSteps", k14Steps}, {"optAnalog", 1}}), "CV29 = 4"),
        Says(Settings("RailComIsBit3", {{"optSteps", k14Steps}, {"optRailCom", 1}}), "CV29 = 8"),
        Says(Settings("SpeedTableIsBit4", {{"optSteps", k14Steps}, {"optSpeedCurve", 1}}),
             "CV29 = 16"),
        Says(Settings("LongAddressIsBit5", {{"optSteps", k14Steps}, {"optAddressing", 1}}),
             "CV29 = 32"),
        Says(Settings("EverySetting", {{"optDirection", 1},
                                       {"optSteps", k128Steps},
                                       {"optAnalog", 1},
                                       {"optRailCom", 1},
                                       {"optSpeedCurve", 1},
                                       {"optAddressing", 1}}),
             "CV29 = 63"),

        // And back: 0 and 63, 21 and 42 tie each bit to its own clause.
        Says(Cv29("AnalogAndLongAddressValue", "38"),
             "direction normal; 28/128 speed steps; analog operation on; RailCom off; speed "
             "curve from CV2, CV5 and CV6; long address in CV17 and CV18"),
        Says(Cv29("FactoryValue", "6"), kFactorySettings),
        Says(Cv29("EveryBitClear", "0"),
             "direction normal; 14 speed steps; analog operation off; RailCom off; speed curve "
             "from CV2, CV5 and CV6; short address in CV1"),
        Says(Cv29("EveryBitSet", "63"),
             "direction reversed; 28/128 speed steps; analog operation on; RailCom on; speed "
             "table from CV67 to CV94; long address in CV17 and CV18"),
        Says(Cv29("EvenBitsSet", "21"),
             "direction reversed; 14 speed steps; analog operation on; RailCom off; speed table "
             "from CV67 to CV94; short address in CV1"),
        Says(Cv29("OddBitsSet", "42"),
             "direction normal; 28/128 speed steps; analog operation off; RailCom on; speed "
             "curve from CV2, CV5 and CV6; long address in CV17 and CV18"),
        Says(Cv29("ReservedBitSet", "70"),
             std::string(kFactorySettings) + "; reserved bit 6 (64) set"),
        Says(Cv29("LowestAccessoryValue", "128"),
             "bit 7 (128) set: the CV29 of an accessory decoder, not of a locomotive decoder"),
        Says(Cv29("HighestValue", "255"),
             "bit 7 (128) set: the CV29 of an accessory decoder, not of a locomotive decoder"),
        Refuses(Cv29("Cv29Above255", "256"), "CV29 \"256\" is not between 0 and 255"),
        Refuses(Cv29("NegativeCv29", "-1"), "CV29 \"-1\" is not between 0 and 255"),
        Refuses(Cv29("FractionalCv29", "2.5"), "CV29 \"2.5\" is not a whole number"),
        Refuses(Cv29("HexadecimalCv29", "0x26"), "CV29 \"0x26\" is not a whole number"),
        Refuses(Cv29("EmptyCv29", ""), "CV29 is empty"),

        // CV19: the address, plus 128 when the locomotive runs reversed.
        Says(Consist("ConsistReversed", "103", true), "CV19 = 231"),
        Says(Consist("ConsistForward", "103", false), "CV19 = 103"),
        Says(Consist("LowestConsist", "1", false), "CV19 = 1"),
        Says(Consist("HighestConsist", "127", false), "CV19 = 127"),
        Says(Consist("HighestConsistReversed", "127", true), "CV19 = 255"),
        Says(Consist("NoConsist", "0", false), "CV19 = 0 (no consist)"),
        // With no consist there is no direction in it to keep.
        Says(Consist("NoConsistReversed", "0", true), "CV19 = 0 (no consist)"),
        Refuses(Consist("ConsistAbove127", "128", false),
                "consist address \"128\" is not between 0 and 127"),
        Refuses(Consist("NegativeConsist", "-1", true),
                "consist address \"-1\" is not between 0 and 127"),
        Refuses(Consist("FractionalConsist", "10.5", false),
                "consist address \"10.5\" is not a whole number"),
        Refuses(Consist("EmptyConsist", "", false), "consist address is empty"),

        // 0.896 seconds a unit of CV3 or CV4, spread over the speed steps.
        Says(Momentum("MomentumTenAt28Steps", "10", k28Steps),
             "8.96 seconds between stop and full speed, 0.32 seconds per speed step"),
        Says(Momentum("MomentumTwoAt28Steps", "2", k28Steps),
             "1.792 seconds between stop and full speed, 0.064 seconds per speed step"),
        Says(Momentum("MomentumTenAt14Steps", "10", k14Steps),
             "8.96 seconds between stop and full speed, 0.64 seconds per speed step"),
        Says(Momentum("MomentumTenAt128Steps", "10", k128Steps),
             "8.96 seconds between stop and full speed, 0.07 seconds per speed step"),
        Says(Momentum("NoMomentum", "0", k28Steps),
             "0 seconds between stop and full speed, 0 seconds per speed step"),
        Says(Momentum("HighestMomentumAt14Steps", "255", k14Steps),
             "228.48 seconds between stop and full speed, 16.32 seconds per speed step"),
        Says(Momentum("HighestMomentumAt128Steps", "255", k128Steps),
             "228.48 seconds between stop and full speed, 1.785 seconds per speed step"),
        Refuses(Momentum("MomentumAbove255", "256", k28Steps),
                "momentum \"256\" is not between 0 and 255"),
        Refuses(Momentum("NegativeMomentum", "-1", k14Steps),
                "momentum \"-1\" is not between 0 and 255"),
        Refuses(Momentum("FractionalMomentum", "2.5", k28Steps),
                "momentum \"2.5\" is not a whole number"),
        Refuses(Momentum("EmptyMomentum", "", k128Steps), "momentum is empty"),
    };
}
