#pragma once

#include <QObject>

#include "platform/window.h"
#include "tools/speed/speed_question.h"

namespace tool_windows {

// The scale speed window: a timed run's scale speed, the seconds a run takes
// at a scale speed, or a timing table, worked out by the tools' scale speed
// and shown as it words them.
class SpeedWindow {
  public:
    SpeedWindow();

    platform::Window& window() { return window_; }
    void show();

  private:
    void connectControls();
    void askedFor(SpeedQuestion question);
    void compute();

    platform::Window window_;
    QObject connections_;  // the handlers end with the window
};

}  // namespace tool_windows
