/*
 * Turns a locomotive address into the values of CV17 and CV18, turns those two values back into an
 * address, and turns a consist address into CV19. Each function first reads its text with
 * ReadWholeNumber, using its own refusal sentences and range, and returns that problem unchanged
 * when there is one. Otherwise it builds the answer sentence with Fill. No state is shared between
 * the calls.
 */
#include "tools/decoder/decoder_addresses.h"

#include "engine/number_text.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/decoder/whole_number.h"

namespace {

constexpr int kCv18Values = 256;
// Integer division drops the fraction: 192 + 10239 / 256 = 192 + 39 = 231, the CV17 of the highest
// long address.
constexpr int kHighestCv17 = kLongAddressMark + kHighestAddress / kCv18Values;
// The top bit of CV19, added to the consist address when the locomotive runs reversed.
constexpr int kReversedInConsist = 128;
constexpr int kHighestConsistAddress = 127;

// Keeps the header's bounds consistent: 10239 = 39 * 256 + 255, so the highest address needs CV17
// = 231 and fills CV18 completely.
static_assert(kHighestCv17 == 231 && kHighestAddress % kCv18Values == kHighestCvValue);

constexpr WholeNumberWords kAddressWords{
    N_("address is empty"), N_("address {value} is not a whole number"),
    N_("address {value} is not between {lowest} and {highest}")};
constexpr WholeNumberWords kCv17Words{N_("CV17 is empty"), N_("CV17 {value} is not a whole number"),
                                      N_("CV17 {value} is not between {lowest} and {highest}")};
constexpr WholeNumberWords kCv18Words{N_("CV18 is empty"), N_("CV18 {value} is not a whole number"),
                                      N_("CV18 {value} is not between {lowest} and {highest}")};
constexpr WholeNumberWords kConsistWords{
    N_("consist address is empty"), N_("consist address {value} is not a whole number"),
    N_("consist address {value} is not between {lowest} and {highest}")};

}  // namespace

DecoderAnswer AddressCvs(std::string_view address) {
    const WholeNumber read =
        ReadWholeNumber(address, kAddressWords, kLowestAddress, kHighestAddress);
    if (!read.problem.empty()) {
        return {{}, read.problem};
    }
    // For 1234: CV17 = 192 + 1234 / 256 = 192 + 4 = 196, and CV18 = 1234 % 256 = 210.
    const int cv17 = kLongAddressMark + read.value / kCv18Values;
    const std::string high = NumberText(cv17);
    const std::string low = NumberText(read.value % kCv18Values);
    // An address above 127 has only the long form. From 1 to 127 the short form in CV1 is offered
    // as well.
    if (read.value > kHighestShortAddress) {
        return {Fill("CV17 = {high}, CV18 = {low}", {{"high", high}, {"low", low}}), {}};
    }
    // For 3 this gives "CV17 = 192, CV18 = 3, or CV1 = 3 as a short address".
    return {Fill(Translate("CV17 = {high}, CV18 = {low}, or CV1 = {address} as a short address"),
                 {{"high", high}, {"low", low}, {"address", NumberText(read.value)}}),
            {}};
}

DecoderAnswer AddressOfCvs(std::string_view cv17, std::string_view cv18) {
    // CV17 is limited to 192..231, so a value without the long-address mark is refused before any
    // arithmetic.
    const WholeNumber high = ReadWholeNumber(cv17, kCv17Words, kLongAddressMark, kHighestCv17);
    if (!high.problem.empty()) {
        return {{}, high.problem};
    }
    const WholeNumber low = ReadWholeNumber(cv18, kCv18Words, 0, kHighestCvValue);
    if (!low.problem.empty()) {
        return {{}, low.problem};
    }
    // For CV17 = 196 and CV18 = 210: (196 - 192) * 256 + 210 = 1234. The two ranges give 0 to
    // 10239, so none is above the highest address.
    const int address = (high.value - kLongAddressMark) * kCv18Values + low.value;
    if (address < kLowestAddress) {
        // Only CV17 = 192 with CV18 = 0 comes here.
        return {{},
                Fill(Translate("CV17 {high} and CV18 {low} make address 0, which is not between "
                               "{lowest} and {highest}"),
                     {{"high", QuotedValue(TrimBlanks(cv17))},
                      {"low", QuotedValue(TrimBlanks(cv18))},
                      {"lowest", NumberText(kLowestAddress)},
                      {"highest", NumberText(kHighestAddress)}})};
    }
    return {Fill(Translate("long address {address}"), {{"address", NumberText(address)}}), {}};
}

DecoderAnswer ConsistCv19(std::string_view address, bool reversed) {
    // The range starts at 0 because 0 is the value that means no consist.
    const WholeNumber read = ReadWholeNumber(address, kConsistWords, 0, kHighestConsistAddress);
    if (!read.problem.empty()) {
        return {{}, read.problem};
    }
    // Answered before the direction is looked at, so 0 never becomes 128 when reversed is set.
    if (read.value == 0) {
        return {std::string(Translate("CV19 = 0 (no consist)")), {}};
    }
    // For 103 reversed: 103 + 128 = 231; forward it stays 103.
    const int value = read.value + (reversed ? kReversedInConsist : 0);
    return {Fill("CV19 = {value}", {{"value", NumberText(value)}}), {}};
}
