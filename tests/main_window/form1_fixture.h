#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/conversion_state.h"
#include "main_window/form1.h"

class QLineEdit;

// Form1 as the program builds it, with a fresh Globals of its own and the
// platform's end service replaced by a counter, driven like a user would.
class Form1Fixture : public ::testing::Test {
  protected:
    Form1Fixture();
    ~Form1Fixture() override;

    platform::Window& window() { return form->window(); }

    // The one widget of Form1 with this objectName ("InputValue", "ToScale(7)").
    // A control of a page not made yet is looked up through the window, which
    // makes its page, as the program's own look-ups do.
    template <typename Widget = QWidget>
    Widget* Find(std::string_view name) const {
        auto* found = form->window().widget()->findChild<Widget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!found) {
            found = qobject_cast<Widget*>(form->window().control(name));
        }
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    QLineEdit* Box(std::string_view name) const;
    QString Text(std::string_view box) const;
    bool IsSelected(std::string_view array, int index);

    // Focus needs a visible and active window.
    void ShowActive();
    // A mouse click on the tab caption of `page`.
    void ClickTab(int page);
    void ClickOption(std::string_view array, int index);
    void ClickButton(std::string_view name);
    // Replaces the text of a box by typing.
    void Type(std::string_view box, const QString& text);
    QString FocusName() const;

    Globals state;
    int endCalls = 0;
    std::unique_ptr<Form1> form;

  private:
    std::function<void()> savedEnd_;
};

// Makes the controls of every tab page, as showing each page would: for
// checks that read all seven pages at once.
void MakeEveryPage(platform::Window& form1);

// "BtnClear(2)": the objectName of a member of a control array.
std::string MemberName(std::string_view array, int index);

// Key presses for each character of text; a character beyond ASCII comes as
// the text of a key the keyboard has no name for, as an input method sends it.
void TypeOnKeyboard(QWidget* widget, const QString& text);
