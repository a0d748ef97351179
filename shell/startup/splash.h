#pragma once

#include <memory>
#include <string_view>

class QObject;

namespace platform {
class Window;
}

namespace startup {

// The loaded splash window. The user may dismiss it early; after that it is
// gone for good and window() answers nullptr.
class Splash {
  public:
    Splash();  // loads frmSplash, not yet shown
    ~Splash();
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    void setVersionText(std::string_view text);
    void show();
    // Hides the splash at once and unloads it as soon as the event that
    // asked for it has been handled.
    void close();

    platform::Window* window() const;

  private:
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<QObject> earlyCloseWatch_;
    bool closed_ = false;
};

}  // namespace startup
