#include "platform/desktop/program_launch.h"

#include <QFile>
#include <QProcess>

namespace platform::desktop {

bool LaunchProgram(const std::string& path) {
    // A path with a zero byte in it would start whatever its first part names.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(path)), {});
}

}  // namespace platform::desktop
