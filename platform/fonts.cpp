#include "platform/fonts.h"

#include "platform/qt_text.h"

#include <QString>
#include <QStringList>
#include <array>
#include <mutex>

namespace platform {
namespace {

constexpr Font kDefaultWindowFont{"MS Sans Serif", 8.25};

struct Substitute {
    const char* family;
    const char* standIns;
};

// Liberation Sans shares Arial's metrics; MS Sans Serif is close enough to it
// that the captions fit the design rectangles. DejaVu Sans is the last resort.
constexpr std::array kSubstitutes{
    Substitute{"MS Sans Serif", "Liberation Sans,DejaVu Sans"},
    Substitute{"Arial", "Liberation Sans,DejaVu Sans"},
};

}  // namespace

void RegisterFontSubstitutes() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        for (const auto& substitute : kSubstitutes) {
            QFont::insertSubstitutions(QString::fromLatin1(substitute.family),
                                       QString::fromLatin1(substitute.standIns).split(u','));
        }
    });
}

QFont WindowFont(const Font& font) {
    const Font& chosen = font.family.empty() ? kDefaultWindowFont : font;
    QFont windowFont(ToQString(chosen.family));
    windowFont.setPointSizeF(chosen.points > 0 ? chosen.points : kDefaultWindowFont.points);
    windowFont.setBold(chosen.bold);
    windowFont.setItalic(chosen.italic);
    return windowFont;
}

QFont ControlFont(const Font& font, const QFont& windowFont) {
    QFont controlFont = windowFont;
    if (!font.family.empty()) {
        controlFont.setFamily(ToQString(font.family));
    }
    if (font.points > 0) {
        controlFont.setPointSizeF(font.points);
    }
    controlFont.setBold(font.bold);
    controlFont.setItalic(font.italic);
    return controlFont;
}

}  // namespace platform
