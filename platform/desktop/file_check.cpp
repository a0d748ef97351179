/*
 * Checks what lies at a path with QFileInfo after decoding its bytes by the local file-name
 * encoding. Both checks answer false for an empty path.
 */
#include "platform/desktop/file_check.h"

#include <QFile>
#include <QFileInfo>

namespace platform::desktop {
namespace {

QFileInfo InfoAbout(const std::string& path) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace

bool IsOrdinaryFile(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const QFileInfo info = InfoAbout(path);
    return info.isFile() && !info.isHidden();
}

bool IsExecutableFile(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const QFileInfo info = InfoAbout(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace platform::desktop
