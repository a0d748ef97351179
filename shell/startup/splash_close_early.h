#pragma once

#include <functional>
#include <memory>

class QObject;

namespace platform {
class Window;
}

namespace startup {

// Watches the splash for the two ways a user dismisses it early: a key that
// produces a character, and a click on Frame1 itself (not on its labels or
// picture). Each calls `close`. Watching ends when the returned object goes.
std::unique_ptr<QObject> WatchForEarlyClose(platform::Window& splash, std::function<void()> close);

}  // namespace startup
