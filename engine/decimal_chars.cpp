/*
 * Converts between doubles and decimal texts with one of two implementations chosen at compile
 * time: the standard from_chars and to_chars where the library declares them, or emscripten's
 * strtod and snprintf otherwise. Any other library stops the build. Both writers fill a caller's
 * buffer and return a view into it, so the view lives only as long as that buffer.
 */
#include "engine/decimal_chars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__cpp_lib_to_chars)

DecimalReading ReadDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only result_out_of_range sets outOfRange; a text from_chars cannot parse leaves the value at
    // its initial 0 and is reported in range.
    return {value, error == std::errc::result_out_of_range};
}

std::string_view WriteScientific(std::span<char> buffer, double value, int decimals) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, decimals);
    return {buffer.data(), written.ptr};
}

std::string_view WriteFixed(std::span<char> buffer, double value, int decimals) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
    return {buffer.data(), written.ptr};
}

#elif defined(__EMSCRIPTEN__)

namespace {

std::string_view Printed(std::span<char> buffer, const char* format, double value, int decimals) {
    // The precision goes through the format's '*', so it is passed before the value.
    const int length = std::snprintf(buffer.data(), buffer.size(), format, decimals, value);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

}  // namespace

DecimalReading ReadDecimal(std::string_view text) {
    const std::string terminated(text);
    const double value = std::strtod(terminated.c_str(), nullptr);
    // Only an infinite result counts as out of range, so an underflow comes back in range with
    // whatever small or zero value strtod gave.
    return {value, std::isinf(value)};
}

std::string_view WriteScientific(std::span<char> buffer, double value, int decimals) {
    return Printed(buffer, "%.*e", value, decimals);
}

std::string_view WriteFixed(std::span<char> buffer, double value, int decimals) {
    return Printed(buffer, "%.*f", value, decimals);
}

#else
#error "No exact conversion between doubles and decimal texts for this C++ library"
#endif
