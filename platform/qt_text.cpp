/*
 * Translates program texts and strips access-key markers from captions.
 */
#include "platform/qt_text.h"

#include "language/translation.h"

namespace platform {

QString Shown(std::string_view text) { return ToQString(Translate(text)); }

QString WithoutAccessKeys(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The ampersand is dropped and the next character kept, so a trailing '&' stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        spoken += caption[i];
    }
    return spoken;
}

}  // namespace platform
