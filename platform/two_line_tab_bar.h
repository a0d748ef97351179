#pragma once

#include <QTabBar>
#include <QTabWidget>

class QFontMetrics;

namespace platform {

// The caption split at the blank that makes the wider of its two lines the
// narrowest; a caption of one word stays as it is.
QString TwoLineCaption(const QString& caption, const QFontMetrics& metrics);

// A tab bar that sets each caption in two balanced lines, so that the seven
// long captions of the main window fit its width side by side instead of
// hiding behind scroll arrows. tabText() keeps the caption as given.
class TwoLineTabBar : public QTabBar {
  public:
    explicit TwoLineTabBar(QWidget* parent = nullptr);

  protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kNarrowMargins = 8;
    QSize captionSize(int index) const;
};

// QTabWidget with the two-line tab bar.
class TwoLineTabWidget : public QTabWidget {
  public:
    explicit TwoLineTabWidget(QWidget* parent = nullptr);
};

}  // namespace platform
