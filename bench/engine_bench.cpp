#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "engine/length_breakdown.h"
#include "engine/mixed_number.h"
#include "engine/number_text.h"

namespace {

// What a Convert click does with a typed number: the mixed-number reading,
// the leading-number parse and the text written back into the box.
void TypedNumberChain(benchmark::State& run) {
    constexpr std::array<std::string_view, 4> kTypedTexts{"3 1/2", "100", "12.5", "1 1/3"};
    std::size_t next = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(NumberText(LeadingNumber(ParseMixedNumber(kTypedTexts[next]))));
        next = (next + 1) % kTypedTexts.size();
    }
}
BENCHMARK(TypedNumberChain);

// What a scale page does with a length in inches: the breakdown, the
// 1/32-inch rounding and the regrouping for the chosen output.
void LengthChain(benchmark::State& run) {
    constexpr std::array<double, 4> kLengths{5.510907003444317, 13, 396, 63387.5};
    std::size_t next = 0;
    for (auto _ : run) {
        const auto grouping = static_cast<Choice>(next + 1);
        LengthBreakdown length =
            RegroupForOutput(RoundToThirtySeconds(BreakDownLength(kLengths[next])), grouping);
        benchmark::DoNotOptimize(length);
        next = (next + 1) % kLengths.size();
    }
}
BENCHMARK(LengthChain);

}  // namespace
