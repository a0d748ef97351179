#include <string_view>

#include "engine/quoted.h"
#include "fuzz/fuzz_target.h"
#include "tests/support/number_properties.h"

// The strict reader of the command line and the browser page against the
// window's lenient reading, on any bytes: wherever the strict reader accepts a
// text, the window reads the same number from it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto fault = StrictReadingFault(text)) {
        StopOnFault("typed " + QuotedValue(text) + ": " + *fault);
    }
    return 0;
}
