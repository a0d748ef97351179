#pragma once

#include <functional>
#include <memory>

#include "engine/conversion_state.h"
#include "platform/window.h"
#include "tool_windows/tool_windows.h"

// The main window: built from its layout, loaded, and wired to the handlers
// that belong to the window as a whole (page entry, Clear, Exit, the menus,
// Enter in an input box) and to each converter page.
class Form1 {
  public:
    // Builds the window (not yet shown) and runs its load handler. `splash`
    // is the splash window while it is loaded, else null. Exit ends the
    // program through the platform's end service.
    Form1(Globals& state, platform::Window* splash);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    platform::Window& window() { return *window_; }
    tool_windows::ToolWindows& tools() { return tools_; }

    // Runs after the About menu has disabled Form1; the About box gives the
    // window back when it closes.
    void setAboutHandler(std::function<void()> handler);

  private:
    void Connect();
    void Exit();
    void ShowAbout();

    Globals& state_;
    std::unique_ptr<platform::Window> window_;
    std::function<void()> aboutHandler_;
    tool_windows::ToolWindows tools_;
};
