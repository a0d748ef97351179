#include "pages/arithmetic/signed_result.h"

std::string WithSign(bool negative, std::string magnitudeText, std::string_view zeroText) {
    if (!negative || magnitudeText == zeroText) {
        return magnitudeText;
    }
    return "-" + magnitudeText;
}
