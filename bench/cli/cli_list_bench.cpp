/*
 * Measures the command line's list conversion on ten thousand lengths. The arguments are parsed
 * once, outside the timing. Each iteration then reads the whole list from memory through a
 * LineReader and writes both results and messages to /dev/null. One variant gives plain results
 * and the other adds --tsv, and items processed count one per line.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <variant>

#include "cli/arguments.h"
#include "cli/line_reader.h"
#include "cli/list_conversion.h"
#include "cli/output.h"

namespace {

constexpr int kLines = 10000;

// kLines lengths in feet, with two decimals, as a list file holds them.
std::string ListOfLengths() {
    std::string list;
    for (int i = 0; i < kLines; ++i) {
        // The values run from 1 to 500.99, each cut to six characters. At i = 1 the value is 1 +
        // 37 / 100.0 = 1.37, whose text "1.370000" becomes "1.3700". At i = 1351 the value is 1 +
        // 49987 / 100.0 = 500.87, which gives "500.87".
        list += std::to_string(1 + (i * 37) % 50000 / 100.0).substr(0, 6) + "\n";
    }
    return list;
}

// Converts the list, to-scale from feet to HO in feet and inches, into /dev/null.
void ToScaleList(benchmark::State& state, std::span<const std::string_view> arguments) {
    // The argument lists below end in "-", so the parse yields a ConvertList request. std::get
    // throws if the variant holds a UsageError instead.
    const Request request = std::get<Request>(ParseArguments(arguments));
    const std::string list = ListOfLengths();
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (auto _ : state) {
        // The offset starts at zero in every iteration, so each one reads the whole list again.
        std::size_t offset = 0;
        LineReader lines([&list, &offset](char* into, std::size_t size) -> long {
            // The reader returns 0 once the offset reaches the end of the list.
            const std::size_t count = std::min(size, list.size() - offset);
            std::memcpy(into, list.data() + offset, count);
            offset += count;
            return static_cast<long>(count);
        });
        // Both outputs share the one /dev/null descriptor, so nothing written is kept.
        Output results(sink);
        Output messages(sink);
        benchmark::DoNotOptimize(ConvertList(request, lines, results, messages));
    }
    ::close(sink);
    state.SetItemsProcessed(state.iterations() * kLines);
}

// The two lists differ only in --tsv.
constexpr std::array<std::string_view, 8> kResults{"to-scale", "--unit", "ft",    "--scale",
                                                   "HO",       "--as",   "ft-in", "-"};
constexpr std::array<std::string_view, 9> kTable{"to-scale", "--unit", "ft",    "--scale", "HO",
                                                 "--as",     "ft-in",  "--tsv", "-"};

BENCHMARK_CAPTURE(ToScaleList, FeetToHoFeetInches, kResults);
BENCHMARK_CAPTURE(ToScaleList, FeetToHoFeetInchesAsTable, kTable);

}  // namespace
