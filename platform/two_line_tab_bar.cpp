#include "platform/two_line_tab_bar.h"

#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

namespace platform {

QString TwoLineCaption(const QString& caption, const QFontMetrics& metrics) {
    QString best = caption;
    int narrowest = metrics.horizontalAdvance(caption);
    for (qsizetype blank = caption.indexOf(u' '); blank > 0;
         blank = caption.indexOf(u' ', blank + 1)) {
        const QString first = caption.left(blank);
        const QString second = caption.mid(blank + 1);
        const int wider =
            std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (wider < narrowest) {
            narrowest = wider;
            best = first + u'\n' + second;
        }
    }
    return best;
}

TwoLineTabBar::TwoLineTabBar(QWidget* parent) : QTabBar(parent) {
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
}

QSize TwoLineTabBar::captionSize(int index) const {
    const QString caption = TwoLineCaption(tabText(index), fontMetrics());
    // Every tab is two lines high, also one whose caption is a single word.
    return {fontMetrics().size(Qt::TextShowMnemonic, caption).width(),
            2 * fontMetrics().lineSpacing()};
}

QSize TwoLineTabBar::tabSizeHint(int index) const {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QSize caption = captionSize(index);
    const QSize contents(
        caption.width() + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
        caption.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

// Where the captions do not fit with the style's margins, the tabs give up
// their margins rather than hide behind scroll arrows.
QSize TwoLineTabBar::minimumTabSizeHint(int index) const {
    return {captionSize(index).width() + kNarrowMargins, tabSizeHint(index).height()};
}

void TwoLineTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The tab in front is drawn last: its raised shape overlaps its neighbours.
    const int front = currentIndex();
    auto drawTab = [this, &painter](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // The caption is ours to set: the style's label keeps margins that
        // the narrowed tabs do not have.
        painter.drawItemText(option.rect, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                             option.state.testFlag(QStyle::State_Enabled),
                             TwoLineCaption(option.text, fontMetrics()), QPalette::WindowText);
    };
    for (int index = 0; index < count(); ++index) {
        if (index != front) {
            drawTab(index);
        }
    }
    if (front >= 0) {
        drawTab(front);
    }
}

TwoLineTabWidget::TwoLineTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TwoLineTabBar(this));
}

}  // namespace platform
