#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// The layouts hold UTF-8 text; Qt wants QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the program as the reader sees it: in the language in use.
QString Shown(std::string_view text);

inline std::string ToStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

// A caption as a screen reader should say it: "E&xit" is "Exit", "&&" is "&".
QString WithoutAccessKeys(const QString& caption);

}  // namespace platform
