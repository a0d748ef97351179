#include "tools/curve/angles.h"

#include "engine/number_text.h"
#include "engine/wording.h"

namespace curve {

AngleText DegreesText(double degrees, int decimals) {
    return {FixedText(degrees, decimals),
            CountWord(RoundToDecimals(degrees, decimals), "degree", "degrees")};
}

std::string WithWord(const AngleText& angle) {
    return Fill("{degrees} {word}", {{"degrees", angle.number}, {"word", std::string(angle.word)}});
}

}  // namespace curve
