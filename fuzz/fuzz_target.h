#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry point of every fuzz target, as libFuzzer calls it. Built with
// libFuzzer it is driven by the fuzzer; built with replay_main.cpp it is run
// once for every stored input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A broken promise ends the run at once, saying what was broken: libFuzzer
// keeps the input that broke it, and a replay test fails.
[[noreturn]] void StopOnFault(const std::string& fault);
