/*
 * Reports a broken promise on standard error, then aborts the run.
 */
#include "fuzz/fuzz_target.h"

#include <cstdio>
#include <cstdlib>

void StopOnFault(const std::string& fault) {
    std::fprintf(stderr, "fuzz: broken: %s\n", fault.c_str());
    std::abort();
}
