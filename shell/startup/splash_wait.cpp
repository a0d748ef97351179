#include "shell/startup/splash_wait.h"

#include <cmath>

namespace startup {
namespace {

// The splash's wait, counted from the start second.
constexpr double kWaitAfterStartSecond = 2.3;

}  // namespace

Seconds SplashWaitLength(double secondsSinceMidnight) {
    // The default rounding mode rounds a half to the even neighbour.
    const double startSecond = std::nearbyint(secondsSinceMidnight);
    return Seconds(startSecond + kWaitAfterStartSecond - secondsSinceMidnight);
}

void WaitWhileHandlingEvents(Seconds length, const platform::Services& services) {
    const Seconds end = services.monotonicNow() + length;
    for (Seconds now = services.monotonicNow(); now < end; now = services.monotonicNow()) {
        services.processEventsFor(end - now);
    }
}

}  // namespace startup
