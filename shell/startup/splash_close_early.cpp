#include "shell/startup/splash_close_early.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include "platform/window.h"

namespace startup {
namespace {

class EarlyCloseFilter : public QObject {
  public:
    EarlyCloseFilter(QWidget* window, QWidget* frame, std::function<void()> close)
        : window_(window), frame_(frame), close_(std::move(close)) {
        window_->installEventFilter(this);
        frame_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::KeyPress) {
            return keyPressed(static_cast<QKeyEvent*>(event));
        }
        if (watched == frame_) {
            return frameMouseEvent(event);
        }
        return false;
    }

  private:
    // Shift alone, arrows and function keys carry no text; they leave the splash up.
    bool keyPressed(const QKeyEvent* key) {
        if (key->text().isEmpty()) {
            return false;
        }
        close_();
        return true;
    }

    // A click is a left press and release both on the frame itself. Mouse
    // events that a label ignores reach the frame as well, and the picture
    // lets them through, so the position tells whether the frame itself was hit.
    bool frameMouseEvent(QEvent* event) {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        const QPoint at = mouse->position().toPoint();
        const bool onFrameItself = frame_->rect().contains(at) && !onAControl(at);
        if (type == QEvent::MouseButtonPress) {
            pressedOnFrame_ = onFrameItself;
            return false;
        }
        const bool clicked = pressedOnFrame_ && onFrameItself;
        pressedOnFrame_ = false;
        if (clicked) {
            close_();
        }
        return clicked;
    }

    bool onAControl(QPoint at) const {
        const auto controls = frame_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return std::ranges::any_of(controls, [at](const QWidget* control) {
            return control->isVisible() && control->geometry().contains(at);
        });
    }

    QWidget* window_;
    QWidget* frame_;
    std::function<void()> close_;
    bool pressedOnFrame_ = false;
};

}  // namespace

std::unique_ptr<QObject> WatchForEarlyClose(platform::Window& splash, std::function<void()> close) {
    return std::make_unique<EarlyCloseFilter>(splash.widget(), splash.control("Frame1"),
                                              std::move(close));
}

}  // namespace startup
