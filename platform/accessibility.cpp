/*
 * Gives screen readers a proper description of the program's option buttons and top-level windows.
 * A factory installed once through QAccessible returns OptionAccessible for OptionButton objects,
 * which reports itself as a checkable radio button, names itself from its caption and turns a
 * press into a real click. Plain top-level QWidgets get the Window role. Every other object gets
 * nullptr, so Qt's own interfaces serve it.
 */
#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/option_button.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

// Qt's own interface would call a radio button that is not auto-exclusive a
// check box.
class OptionAccessible : public QAccessibleWidget {
  public:
    // The role is fixed at construction, whatever the button's exclusivity.
    explicit OptionAccessible(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // An explicit accessible name wins; otherwise the caption is used, with access-key markers
        // removed and spaces trimmed.
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = WithoutAccessKeys(option()->text()).trimmed();
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The checked state is read live from the button at each query.
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    // Pressing an option is a click: it selects it and runs its handler.
    QStringList actionNames() const override {
        QStringList names;
        // A disabled option offers no press action, but the base actions are still listed after
        // it.
        if (option()->isEnabled()) {
            names << pressAction();
        }
        return names << QAccessibleWidget::actionNames();
    }

    // A press on a disabled option does nothing; other actions go to the base class.
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (option()->isEnabled()) {
            option()->click();
        }
    }

  private:
    // The static_cast holds because the constructor only receives OptionButton widgets.
    OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
    // The class name must match exactly, so a subclass of OptionButton, whose name differs, falls
    // through to Qt's defaults.
    if (className == QLatin1String(OptionButton::staticMetaObject.className())) {
        if (auto* option = qobject_cast<OptionButton*>(object)) {
            return new OptionAccessible(option);
        }
    }
    // The windows of the layouts are plain widgets with a window frame.
    if (className == QLatin1String("QWidget")) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isWindow()) {
            return new QAccessibleWidget(widget, QAccessible::Window);
        }
    }
    // Returning nullptr lets Qt pick its own interface for the object.
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // The static local runs its initializer once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace platform
