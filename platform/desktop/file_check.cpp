#include "platform/desktop/file_check.h"

#include <QFile>
#include <QFileInfo>

namespace platform::desktop {

bool IsOrdinaryFile(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(path)));
    return info.isFile() && !info.isHidden();
}

}  // namespace platform::desktop
