#pragma once

#include <QHash>
#include <QSize>
#include <QString>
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
    void changeEvent(QEvent* event) override;

  private:
    static constexpr int kNarrowMargins = 8;
    static constexpr int kFocusMargin = kNarrowMargins / 2;

    struct Caption {
        QString lines;
        QSize size;     // of the two lines
        QSize tabSize;  // of the tab around them
    };
    // Qt asks for the size hints of every tab many times while it lays the
    // bar out, and each question would split, measure and elide the caption
    // anew. A tab's size follows from its caption, the font and the style, so
    // it is worked out once for each and kept until the font or style changes.
    Caption caption(int index) const;

    mutable QHash<QString, Caption> captions_;
};

// QTabWidget with the two-line tab bar.
class TwoLineTabWidget : public QTabWidget {
  public:
    explicit TwoLineTabWidget(QWidget* parent = nullptr);
};

}  // namespace platform
