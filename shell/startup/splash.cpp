#include "shell/startup/splash.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "platform/label_caption.h"
#include "platform/qt_text.h"
#include "platform/window.h"
#include "shell/startup/splash_close_early.h"
#include "shell/startup/splash_layout.h"

namespace startup {

Splash::Splash()
    : window_(std::make_unique<platform::Window>(SplashLayout())),
      earlyCloseWatch_(WatchForEarlyClose(*window_, [this] { close(); })) {
    // Closed by the window system, it goes the same way as by a key press.
    window_->onCloseRequest([this] { close(); });
}

Splash::~Splash() = default;

void Splash::setVersionText(std::string_view text) {
    platform::SetLabelCaption(window_->label("lblVersion"), platform::ToQString(text));
}

void Splash::show() {
    if (!closed_) {
        window_->show();
    }
}

void Splash::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    window_->hide();
    // The key or click that closes the splash is still being delivered to its
    // widgets, so the window is destroyed from the event loop, not from here.
    QTimer::singleShot(0, earlyCloseWatch_.get(), [this] { window_.reset(); });
}

platform::Window* Splash::window() const {
    return closed_ ? nullptr : window_.get();
}

}  // namespace startup
