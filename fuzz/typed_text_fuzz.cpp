#include <cstring>
#include <string_view>

#include "engine/quoted.h"
#include "fuzz/fuzz_target.h"
#include "tests/support/number_properties.h"

// The reading of typed text on any bytes: the leading-number parse, the strict
// conversion, the mixed-number rewrite and a typed box's rewrite to the number
// it was read as. The first eight bytes are also taken as a double for
// number-to-text, so the fuzzer reaches every double, infinity and NaN too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto fault = TypedTextFault(text)) {
        StopOnFault("typed " + QuotedValue(text) + ": " + *fault);
    }
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        if (auto fault = NumberTextFault(value)) {
            StopOnFault("the double of the first eight bytes: " + *fault);
        }
    }
    return 0;
}
