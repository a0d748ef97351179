#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "platform/qt_text.h"

namespace platform {
namespace {

constexpr Font kDefaultWindowFont{"MS Sans Serif", 8.25};

struct StandIns {
    std::string_view family;
    std::array<std::string_view, 2> standIns;  // the first one installed is drawn
};

// Liberation Sans shares Arial's metrics; MS Sans Serif is close enough to it
// that the captions fit the design rectangles. DejaVu Sans is the last resort.
constexpr std::array kStandIns{
    StandIns{"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    StandIns{"Arial", {"Liberation Sans", "DejaVu Sans"}},
};

bool IsInstalled(const QString& family) {
    // The list is read once, on first use, so fonts installed after that are not seen.
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

QString LookUpInstalledFamily(std::string_view family) {
    QString named = ToQString(family);
    if (IsInstalled(named)) {
        return named;
    }
    const auto row = std::find_if(kStandIns.begin(), kStandIns.end(),
                                  [family](const StandIns& r) { return r.family == family; });
    if (row != kStandIns.end()) {
        for (std::string_view standIn : row->standIns) {
            if (IsInstalled(ToQString(standIn))) {
                return ToQString(standIn);
            }
        }
    }
    return named;
}

}  // namespace

QString InstalledFamily(std::string_view family) {
    // Fonts belong to the user-interface thread, and so does this table.
    static std::map<std::string, QString, std::less<>> lookedUp;
    auto found = lookedUp.find(family);
    if (found == lookedUp.end()) {
        // The unchanged name is cached too, so a missing family is not searched again.
        found = lookedUp.emplace(std::string(family), LookUpInstalledFamily(family)).first;
    }
    return found->second;
}

QFont WindowFont(const Font& font) {
    // With no family, the whole default font is used, so the given size, bold and italic are
    // ignored as well.
    const Font& chosen = font.family.empty() ? kDefaultWindowFont : font;
    QFont windowFont(InstalledFamily(chosen.family));
    // A family given without a size gets 8.25 points: Arial at 0 points becomes Arial at 8.25.
    windowFont.setPointSizeF(chosen.points > 0 ? chosen.points : kDefaultWindowFont.points);
    windowFont.setBold(chosen.bold);
    windowFont.setItalic(chosen.italic);
    return windowFont;
}

QFont ControlFont(const Font& font, const QFont& windowFont) {
    QFont controlFont = windowFont;
    if (!font.family.empty()) {
        controlFont.setFamily(InstalledFamily(font.family));
    }
    if (font.points > 0) {
        controlFont.setPointSizeF(font.points);
    }
    // Bold and italic are copied even when false, so a bold window font gives a plain control
    // unless the control asks for bold.
    controlFont.setBold(font.bold);
    controlFont.setItalic(font.italic);
    return controlFont;
}

}  // namespace platform
