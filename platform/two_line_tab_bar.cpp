#include "platform/two_line_tab_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>
#include <limits>

namespace platform {

QString TwoLineCaption(const QString& caption, const QFontMetrics& metrics) {
    QString best = caption;
    int narrowest = std::numeric_limits<int>::max();
    // A blank further right lengthens the first line and shortens the second:
    // once the first line is the wider, every later split is wider still.
    for (qsizetype blank = caption.indexOf(u' '); blank > 0;
         blank = caption.indexOf(u' ', blank + 1)) {
        const QString first = caption.left(blank);
        const QString second = caption.mid(blank + 1);
        const int firstWidth = metrics.horizontalAdvance(first);
        const int secondWidth = metrics.horizontalAdvance(second);
        if (std::max(firstWidth, secondWidth) < narrowest) {
            narrowest = std::max(firstWidth, secondWidth);
            best = first + u'\n' + second;
        }
        if (firstWidth >= secondWidth) {
            break;
        }
    }
    return best;
}

TwoLineTabBar::TwoLineTabBar(QWidget* parent) : QTabBar(parent) {
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
}

TwoLineTabBar::Caption TwoLineTabBar::caption(int index) const {
    const QString text = tabText(index);
    auto found = captions_.constFind(text);
    if (found != captions_.constEnd()) {
        return *found;
    }
    Caption tab;
    const QFontMetrics metrics = fontMetrics();
    tab.lines = TwoLineCaption(text, metrics);
    // Every tab is two lines high, also one whose caption is a single word.
    tab.size = {metrics.size(Qt::TextShowMnemonic, tab.lines).width(), 2 * metrics.lineSpacing()};
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QSize contents(
        tab.size.width() + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
        tab.size.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    tab.tabSize = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    captions_.insert(text, tab);
    return tab;
}

QSize TwoLineTabBar::tabSizeHint(int index) const {
    return caption(index).tabSize;
}

// Where the captions do not fit with the style's margins, the tabs give up
// their margins rather than hide behind scroll arrows.
QSize TwoLineTabBar::minimumTabSizeHint(int index) const {
    const Caption tab = caption(index);
    return {tab.size.width() + kNarrowMargins, tab.tabSize.height()};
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
        const Caption& tab = caption(index);
        painter.drawItemText(option.rect, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                             option.state.testFlag(QStyle::State_Enabled), tab.lines,
                             QPalette::WindowText);
        // The style would mark the keyboard focus around its own label.
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            const QRect text =
                QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, tab.size, option.rect);
            focus.rect = text.adjusted(-kFocusMargin, 0, kFocusMargin, 0) & option.rect;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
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

void TwoLineTabBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        captions_.clear();
    }
    QTabBar::changeEvent(event);
}

TwoLineTabWidget::TwoLineTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TwoLineTabBar(this));
}

}  // namespace platform
