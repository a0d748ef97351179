#pragma once

#include <QRadioButton>

namespace platform {

// The option button of the layouts. It is not auto-exclusive, so that the
// program can deselect even the only selected option of a frame; the
// container's button group keeps the selection exclusive instead. Qt would
// then announce it as a check box and let Tab visit it like one, so towards
// screen readers and the keyboard it is made a radio button again:
// - assistive technologies see the radio-button role, its checked state, and
//   a press action that clicks it;
// - the arrow keys ask its group for the previous or next option
//   (stepRequested); whoever groups the options answers;
// - Tab stops only where its group puts the tab stop (the focus policy), not
//   at the option that had the focus last, as Qt's own button groups do.
class OptionButton : public QRadioButton {
    Q_OBJECT

  public:
    OptionButton(const QString& caption, QWidget* parent);

  signals:
    // -1: Up or Left was pressed; +1: Down or Right.
    void stepRequested(int step);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace platform
