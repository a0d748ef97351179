#pragma once

#include "platform/services.h"

namespace startup {

using platform::Seconds;

// How long the splash stays up when the start-up reads the seconds-since-midnight
// clock at `secondsSinceMidnight`: from that reading to 2.3 s past the reading
// rounded to a whole second (a half to the even second), so 1.8 s to 2.8 s.
// Only the length is taken from the wall clock; the wait itself is measured on
// a monotonic clock, so a start just before midnight waits as long as any other.
Seconds SplashWaitLength(double secondsSinceMidnight);

// Keeps handling events until `length` has passed on the services' monotonic
// clock, sleeping between events rather than spinning.
void WaitWhileHandlingEvents(Seconds length, const platform::Services& services);

}  // namespace startup
