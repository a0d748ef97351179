/*
 * Implements the checks that RandomUse runs between actions. TakeSnapshot lists the tab index
 * followed by the text or state of each line edit, radio button, combo box and label in the main
 * window, in findChildren order. BrokenInvariant runs the checks in a fixed order and returns the
 * first one broken. The order is: input blocked exactly while the About box is open, an unchanged
 * window under the box, sound box contents, one selected option per array, and a usable focus.
 * Each check returns nullopt when it holds.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <map>
#include <string>

#include "engine/quoted.h"
#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "platform/qt_text.h"
#include "tests/soak/random_use.h"
#include "tests/support/number_properties.h"

namespace {

std::string NameOf(const QWidget* widget) {
    return widget ? platform::ToStdString(widget->objectName()) : "nothing";
}

}  // namespace

RandomUse::Snapshot RandomUse::TakeSnapshot() {
    // The tab index is the first entry. Two snapshots are compared element by element, so a widget
    // created between them is enough to make them differ.
    Snapshot shown{{"tab", QString::number(window().indexTab("vsIndexTab1").currentIndex())}};
    for (const QWidget* control : window().widget()->findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            shown.emplace_back(box->objectName(), box->text());
        } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
            shown.emplace_back(option->objectName(), option->isChecked() ? "selected" : "");
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            shown.emplace_back(list->objectName(), list->currentText());
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            shown.emplace_back(label->objectName(), label->text());
        }
    }
    return shown;
}

std::optional<std::string> RandomUse::BrokenInvariant() {
    QWidget* box = OpenBox();
    // The main window must be enabled exactly when no About box is shown.
    if (window().widget()->isEnabled() == (box != nullptr)) {
        return box ? "the main window takes input while the About box is open"
                   : "the main window is disabled with no About box open";
    }
    if (box && beforeAbout_ && TakeSnapshot() != *beforeAbout_) {
        return "the main window changed while the About box was open";
    }
    if (auto broken = BrokenBoxes()) {
        return broken;
    }
    if (auto broken = BrokenSelection()) {
        return broken;
    }
    return BrokenFocus();
}

std::optional<std::string> RandomUse::BrokenBoxes() {
    const PageBoxes& page = CurrentBoxes();
    const std::string result = platform::ToStdString(Text(page.result));
    if (ShowsInfinityOrNaN(result)) {
        return std::string(page.result) + " shows " + QuotedValue(result);
    }
    for (const std::string_view box : convertWritten_) {
        const std::string shown = platform::ToStdString(Text(box));
        // Boxes written by Convert and left untouched since must hold a plain number.
        if (!IsPlainNumber(shown)) {
            return std::string(box) + " shows " + QuotedValue(shown) + ", which is no plain number";
        }
    }
    return std::nullopt;
}

// Every option array has exactly one option selected: each starts with one,
// and every click and every page entry keeps it so. No container holds two,
// and the page in front stores the Index each of its arrays shows. Only the
// options that exist are looked at: looking one up by name would make the
// pages not shown yet, and the check would change what it observes.
std::optional<std::string> RandomUse::BrokenSelection() {
    std::map<const QWidget*, int> selectedIn;
    std::map<QString, bool> madeOptions;
    for (const QRadioButton* option : window().widget()->findChildren<QRadioButton*>()) {
        madeOptions[option->objectName()] = option->isChecked();
        // Selections are counted per parent widget, so a second selected option in the same
        // container fails at once.
        if (option->isChecked() && ++selectedIn[option->parentWidget()] > 1) {
            return NameOf(option->parentWidget()) + " holds two selected options";
        }
    }
    for (const PageBoxes& page : ConverterPageBoxes()) {
        for (const OptionArraySize& options : page.options) {
            const QString array = QString::fromUtf8(options.array.data(),
                                                    static_cast<qsizetype>(options.array.size()));
            // Arrays whose first member does not exist yet are skipped, so the check never creates
            // a page.
            if (!madeOptions.contains(array + "(0)")) {
                continue;
            }
            int selected = -1;
            for (int index = 0; index < options.members; ++index) {
                // A member that is missing is looked up as false here, because operator[] adds it
                // to the local map, so it counts as unselected.
                if (!madeOptions[array + '(' + QString::number(index) + ')']) {
                    continue;
                }
                if (selected >= 0) {
                    return std::string(options.array) + " has two options selected";
                }
                selected = index;
            }
            if (selected < 0) {
                return std::string(options.array) + " has no option selected";
            }
            // The stored choice is compared only for the page in front.
            if (page.page != CurrentPage()) {
                continue;
            }
            for (const OptionBinding& binding :
                 ConverterPages()[static_cast<std::size_t>(page.page)]->options) {
                // binding.field points to a member of Globals, and the value stored there must
                // equal the index shown as selected.
                if (binding.array == options.array && state.*binding.field != selected) {
                    return std::string(options.array) + " shows " + std::to_string(selected) +
                           " selected, but the choice stored is " +
                           std::to_string(state.*binding.field);
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> RandomUse::BrokenFocus() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        return "no control has the focus";
    }
    if (!focus->isVisible() || !focus->isEnabled()) {
        return NameOf(focus) + " has the focus but is " +
               (focus->isVisible() ? "disabled" : "hidden");
    }
    // The focus must lie in the About box while it is open, and otherwise in the main window.
    const QWidget* front = OpenBox() ? OpenBox() : window().widget();
    if (focus->window() != front) {
        return NameOf(focus) + " has the focus, outside " + NameOf(front);
    }
    return std::nullopt;
}
