#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/control_arrays.h"
#include "platform/layout_types.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

class IndexTab;

// A loaded window: its top-level widget and its controls, found by the names
// of its layout. A control array member has the objectName "Name(Index)".
// Looking up a name the layout does not have, or a control of another kind,
// throws std::invalid_argument: a misspelt name is a fault of the program.
//
// The controls of a tab page behind the one in front are made when the page
// is first shown, or when one of them is looked up: a run that never visits
// a page never pays for it.
class Window {
  public:
    using CloseHandler = std::function<void()>;

    // Creates the window and the controls of its layout, not yet shown.
    explicit Window(const WindowSpec& spec);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    QWidget* widget() const;  // the top-level window, objectName = the layout's name

    QLineEdit* textBox(std::string_view name) const;
    QLabel* label(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    QComboBox* dropDownList(std::string_view name) const;
    QWidget* control(std::string_view name) const;
    QAction* menuItem(std::string_view name) const;
    OptionArray& options(std::string_view name);
    ButtonArray& buttons(std::string_view name);
    IndexTab& indexTab(std::string_view name);
    // Runs the handler once the control exists: at once, or right after its
    // tab page is made.
    void whenMade(std::string_view control, std::function<void()> handler);

    void setCaption(std::string_view caption);
    // The outer size including the window manager's frame (estimated while
    // the window manager has not reported it); never smaller than the layout.
    void setOuterSize(int widthTwips, int heightTwips);
    void show();  // without blocking; brings a visible window to the front
    void hide();
    void setEnabled(bool enabled);
    // A close from the title bar (or the window manager's close key) runs the
    // handler instead of closing, so it takes the program's own close path.
    // The handler may destroy this Window. Without a handler the window hides.
    void onCloseRequest(CloseHandler handler);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
