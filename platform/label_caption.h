#pragma once

#include <QLabel>
#include <QString>

namespace platform {

// Replaces a label's caption. A label of the layouts carries its caption as
// its spoken name too, and a screen reader must not go on reading the old one.
inline void SetLabelCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->setAccessibleName(caption);
}

}  // namespace platform
