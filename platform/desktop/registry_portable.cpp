#include <cstdlib>

#include "platform/desktop/path_search_registry.h"

// Off Windows the About box looks its program up on the search path the
// program was started with.

namespace platform::desktop {

Registry& SystemRegistry() {
    static PathSearchRegistry registry([] {
        const char* searchPath = std::getenv("PATH");
        return std::string(searchPath != nullptr ? searchPath : "");
    }());
    return registry;
}

}  // namespace platform::desktop
