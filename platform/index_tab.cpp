#include "platform/index_tab.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/qt_text.h"

namespace platform {
namespace {

// QTabWidget moves its page stack whenever it lays itself out (first show,
// style or font change); the pages are placed relative to the tab control,
// so they follow the stack.
class StackWatcher : public QObject {
  public:
    StackWatcher(QObject* parent, std::function<void()> onMoved)
        : QObject(parent), onMoved_(std::move(onMoved)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            onMoved_();
        }
        return false;
    }

  private:
    std::function<void()> onMoved_;
};

}  // namespace

IndexTab::IndexTab(QTabWidget* tabs, std::string_view captions) : tabs_(tabs) {
    for (const QString& caption : ToQString(captions).split(u'|')) {
        const QString shown = Shown(ToStdString(caption));
        auto* holder = new QWidget;
        // In the colour of the frames on the page, whatever shade the style gives the pane.
        holder->setAutoFillBackground(true);
        tabs_->addTab(holder, shown);
    }
    pages_.resize(static_cast<std::size_t>(tabs_->count()));

    QObject::connect(tabs_->tabBar(), &QTabBar::tabBarClicked, tabs_, [this](int index) {
        // Fires before any change: only a click on the tab in front is ours
        // to handle here, a change of tab arrives through currentChanged.
        if (index >= 0 && index == currentIndex()) {
            runPageEntry();
        }
    });
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this] { runPageEntry(); });

    // As Ctrl+Tab and Ctrl+Shift+Tab do, and as in the browsers and editors
    // with tabs: the next and the previous page, round past the ends.
    for (const auto& [key, step] :
         {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), tabs_);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, tabs_, [this, step = step] {
            setCurrentIndex((currentIndex() + step + count()) % count());
        });
    }

    if (auto* stack = tabs_->findChild<QStackedWidget*>()) {
        stack->installEventFilter(new StackWatcher(tabs_, [this] { keepPagesInPlace(); }));
    }
}

int IndexTab::count() const {
    return tabs_->count();
}

int IndexTab::currentIndex() const {
    return tabs_->currentIndex();
}

void IndexTab::setCurrentIndex(int index) {
    tabs_->setCurrentIndex(index);
}

void IndexTab::onPageEntry(PageEntryHandler handler) {
    pageEntry_ = std::move(handler);
}

QWidget* IndexTab::page(int index) const {
    if (index < 0 || index >= count() || !pages_[static_cast<std::size_t>(index)].page) {
        throw std::out_of_range("the tab control has no page " + std::to_string(index));
    }
    return pages_[static_cast<std::size_t>(index)].page;
}

QWidget* IndexTab::pageHolder(int index) const {
    if (index < 0 || index >= count()) {
        throw std::out_of_range("the tab control has no tab " + std::to_string(index));
    }
    return tabs_->widget(index);
}

void IndexTab::placePage(int index, QWidget* page, QRect area) {
    QWidget* holder = pageHolder(index);
    if (page->parentWidget() != holder) {
        page->setParent(holder);
        page->show();
    }
    pages_[static_cast<std::size_t>(index)] = {page, area};
    keepPagesInPlace();
}

void IndexTab::runPageEntry() const {
    // A copy: the handler may replace itself or tear the window down.
    if (const auto handler = pageEntry_) {
        handler();
    }
}

void IndexTab::keepPagesInPlace() const {
    for (int index = 0; index < count(); ++index) {
        const PlacedPage& placed = pages_[static_cast<std::size_t>(index)];
        if (placed.page) {
            const QPoint holderOrigin = tabs_->widget(index)->mapTo(tabs_, QPoint(0, 0));
            placed.page->setGeometry(placed.area.translated(-holderOrigin));
        }
    }
}

}  // namespace platform
