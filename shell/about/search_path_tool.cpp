/*
 * Finds a system-information program by walking the colon-separated search path once for each name
 * of kSystemInformationPrograms. It returns the first candidate in an absolute folder that is an
 * executable file.
 */
#include "shell/about/search_path_tool.h"

#include <utility>

#include "platform/desktop/file_check.h"

namespace about {

SearchPathTool::SearchPathTool(std::string searchPath) : searchPath_(std::move(searchPath)) {}

std::optional<std::string> SearchPathTool::path() const {
    for (const std::string_view program : kSystemInformationPrograms) {
        std::string_view rest = searchPath_;
        while (true) {
            // With no colon left, npos makes substr take the rest, and the loop ends after that
            // folder. For example, "a::b" yields a, then an empty entry, then b.
            const std::size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            // Only absolute folders count: an empty or relative entry would
            // make the current folder decide which program starts.
            if (folder.starts_with('/')) {
                std::string candidate(folder);
                if (!folder.ends_with('/')) {
                    candidate += '/';
                }
                candidate += program;
                if (platform::desktop::IsExecutableFile(candidate)) {
                    return candidate;
                }
            }
            if (colon == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(colon + 1);
        }
    }
    return std::nullopt;
}

}  // namespace about
