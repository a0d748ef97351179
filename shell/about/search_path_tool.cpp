#include "shell/about/search_path_tool.h"

#include <ranges>
#include <utility>

#include "platform/desktop/file_check.h"

namespace about {

SearchPathTool::SearchPathTool(std::string searchPath) : searchPath_(std::move(searchPath)) {}

std::optional<std::string> SearchPathTool::path() const {
    for (const std::string_view program : kSystemInformationPrograms) {
        for (const auto entry : std::views::split(searchPath_, ':')) {
            const std::string folder(entry.begin(), entry.end());
            // Only absolute folders count: an empty or relative entry would
            // make the current folder decide which program starts.
            if (!folder.starts_with('/')) {
                continue;
            }
            std::string candidate = folder.ends_with('/') ? folder : folder + '/';
            candidate += program;
            if (platform::desktop::IsExecutableFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

}  // namespace about
