#include "platform/option_button.h"

#include <QKeyEvent>

#include "platform/accessibility.h"

namespace platform {
namespace {

// -1 for Up and Left, +1 for Down and Right, 0 for any other key.
int ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    InstallAccessibleInterfaces();
    setAutoExclusive(false);
}

// A plain arrow key moves within the group; with Shift, Ctrl or Alt it is
// left to the window, rather than to Qt's own way through the button group.
void OptionButton::keyPressEvent(QKeyEvent* event) {
    const int step = ArrowStep(event->key());
    if (step == 0) {
        QRadioButton::keyPressEvent(event);
    } else if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit stepRequested(step);
    } else {
        event->ignore();
    }
}

// QAbstractButton would make this option the Tab stop of its button group
// here, whatever its selection; the group's own rule stays in force. Passing
// over QAbstractButton's handler is the point.
void OptionButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace platform
