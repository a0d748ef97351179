#include "engine/problems.h"

std::string ResultBeyondTheRange() {
    return "the result " + std::string(kBeyondTheRange);
}
