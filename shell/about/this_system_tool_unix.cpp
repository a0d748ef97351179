#include <cstdlib>
#include <string>

#include "shell/about/desktop_system_information.h"
#include "shell/about/search_path_tool.h"

// Without a registry the tool is looked for on the search path the program
// was started with.

namespace about {

const SystemInformationTool& ThisSystemsTool() {
    static const SearchPathTool tool([] {
        const char* searchPath = std::getenv("PATH");
        return std::string(searchPath != nullptr ? searchPath : "");
    }());
    return tool;
}

}  // namespace about
