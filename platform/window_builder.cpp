/*
 * Builds the widgets of a Window from a WindowSpec and makes deferred tab pages on demand. build
 * sets the window flags, creates the top and client widgets, then reads the rows in order,
 * tracking the tab page each one lies on through its container. Rows on a page other than the
 * front one are kept in unmadePages and pageOfUnmade; a page's first Show, a lookup, or an array
 * member request calls makePage, which adds them, gives labels their boxes, shows them and runs
 * queued whenMade handlers. add registers each menu, item, control and array by name and connects
 * its signals through the connections object. fitClientArea sizes the client and the fixed top
 * widget, menu bar included.
 */
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>

#include "platform/accessibility.h"
#include "platform/control_factory.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/window_parts.h"

namespace platform {
namespace {

// Clicks the button that `target` names when one of `keys` is pressed
// anywhere in the window.
void ClickOnKeys(QWidget* window, std::initializer_list<QKeySequence> keys, QObject* context,
                 const std::function<QPushButton*()>& target) {
    for (const QKeySequence& key : keys) {
        // Each shortcut is a child of the window and, with Qt's default window context, fires only
        // while that window is active.
        auto* shortcut = new QShortcut(key, window);
        // target is asked at each press, so Enter picks whichever button has the focus at that
        // moment.
        QObject::connect(shortcut, &QShortcut::activated, context, [target] {
            QPushButton* button = target();
            // A disabled button, or one hidden, such as one on a tab page behind the front one, is
            // not clicked.
            if (button->isEnabled() && button->isVisible()) {
                button->click();
            }
        });
    }
}

// Enter clicks the button that has the focus, as on any desktop, and the
// default button while the focus is elsewhere.
QPushButton* EnterTarget(QWidget* window, QPushButton* defaultButton) {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // A focused button of another window does not count; then the default button is clicked.
    return focused && focused->window() == window ? focused : defaultButton;
}

// Runs `firstShown` for a watched tab page when it is shown.
class PageShowWatcher : public QObject {
  public:
    PageShowWatcher(std::function<void(QWidget*)> firstShown, QObject* parent)
        : QObject(parent), firstShown_(std::move(firstShown)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Runs on every Show; makePage returns at once for a page already made and also removes
        // this filter.
        if (event->type() == QEvent::Show) {
            firstShown_(static_cast<QWidget*>(watched));
        }
        // False lets the page handle its Show as usual.
        return false;
    }

  private:
    std::function<void(QWidget*)> firstShown_;
};

}  // namespace

void Window::Parts::build(const WindowSpec& spec) {
    windowFont = WindowFont(spec.font);
    layoutClientSize = {TwipsToPixels(spec.clientWidth), TwipsToPixels(spec.clientHeight)};

    Qt::WindowFlags flags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint;
    // CustomizeWindowHint limits the title bar to the buttons listed, so no maximize button
    // appears.
    flags |= spec.titleBar
                 ? Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                 : Qt::FramelessWindowHint;
    InstallAccessibleInterfaces();
    top = new QWidget(nullptr, flags);
    top->setObjectName(ToQString(spec.name));
    top->setWindowTitle(Shown(spec.caption));
    top->setAccessibleName(Shown(spec.accessibleName));
    top->setFont(windowFont);
    client = new QWidget(top);
    // The spec's size; an arranged layout replaces it in fitClientArea.
    client->resize(layoutClientSize);
    arranged = spec.arranged;
    if (arranged) {
        // The grid installs itself on client, where fitClientArea finds it through
        // client->layout().
        new QGridLayout(client);
    }

    // The tab page each row lies on, found through its container while the
    // rows are read: a container comes before what it holds, and is never an
    // array member.
    ByName<QWidget*> pageOf;
    // Example: with a frame F on a page P1 behind the front and a box B inside F, F is mapped to
    // P1 and deferred, and B, finding F in pageOf, is mapped to P1 and deferred too.
    for (const ControlSpec& row : spec.controls) {
        const auto container = pageOf.find(row.container);
        if (container != pageOf.end()) {
            QWidget* page = container->second;
            pageOf[std::string(row.name)] = page;
            if (unmadePages.contains(page)) {
                defer(row, page);
                continue;
            }
        }
        add(row);
        if (row.kind == Kind::TabPage) {
            // Records the page under its own name so that rows naming it as container find it.
            pageOf[std::string(row.name)] = FindByName(controls, row.name, "a control");
        }
    }
    // Run after all rows because a label's box may come later; pairs with a part not yet made are
    // skipped.
    giveLabelsTheirBoxes(spec.controls);
    // Last, so an arranged grid measures every control added.
    fitClientArea();
}

// A label whose caption marks an access key puts the keyboard in its box.
void Window::Parts::giveLabelsTheirBoxes(std::span<const ControlSpec> rows) {
    for (const ControlSpec& row : rows) {
        // row.names names the box; an '&' in the caption marks an access key.
        if (row.kind != Kind::Label || row.names.empty() ||
            row.caption.find('&') == std::string_view::npos) {
            continue;
        }
        const auto label = controls.find(row.name);
        const auto box = controls.find(row.names);
        if (label != controls.end() && box != controls.end()) {
            // The cast relies on every Label row having been created as a QLabel.
            static_cast<QLabel*>(label->second)->setBuddy(box->second);
        }
    }
}

void Window::Parts::defer(const ControlSpec& row, QWidget* page) {
    unmadePages[page].rows.push_back(row);
    pageOfUnmade[ObjectName(row)] = page;
    // The array is there for its handler at once; a member asked for makes
    // the pages that hold the members.
    if (row.index >= 0 && (row.kind == Kind::Option || row.kind == Kind::Button)) {
        // The hook lives in an array owned by this Parts, so it cannot outlive this.
        auto makeMembers = [this, arrayName = std::string(row.name)] {
            makePagesHolding(arrayName);
        };
        if (row.kind == Kind::Option) {
            optionArrays[std::string(row.name)].makeUnmadeMembers_ = std::move(makeMembers);
        } else {
            buttonArrays[std::string(row.name)].makeUnmadeMembers_ = std::move(makeMembers);
        }
    }
}

void Window::Parts::makePage(QWidget* page) {
    const auto found = unmadePages.find(page);
    if (found == unmadePages.end()) {
        return;
    }
    // Taken out and erased before any row is added or handler run, so a nested call for the same
    // page returns at once instead of making it twice.
    UnmadePage unmade = std::move(found->second);
    unmadePages.erase(found);
    // Later shows of the page no longer reach the watcher.
    page->removeEventFilter(pageShowWatcher);
    for (const ControlSpec& row : unmade.rows) {
        pageOfUnmade.erase(ObjectName(row));
        add(row);
    }
    giveLabelsTheirBoxes(unmade.rows);
    // Controls made inside a page that is already shown stay hidden until
    // they are shown themselves; those inside them come along.
    if (page->isVisible()) {
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            control->show();
        }
    }
    // Last, so handlers find every control of the page made and its labels given their boxes.
    for (const auto& handler : unmade.whenMade) {
        handler();
    }
}

void Window::Parts::makePagesHolding(std::string_view arrayName) {
    // Gathered first: makePage erases from unmadePages, which would break an iteration over it.
    std::vector<QWidget*> holding;
    for (const auto& [page, unmade] : unmadePages) {
        if (std::any_of(unmade.rows.begin(), unmade.rows.end(),
                        [arrayName](const ControlSpec& row) {
                            return row.index >= 0 && row.name == arrayName;
                        })) {
            holding.push_back(page);
        }
    }
    for (QWidget* page : holding) {
        makePage(page);
    }
}

void Window::Parts::makePageOf(std::string_view name) {
    const auto found = pageOfUnmade.find(name);
    if (found != pageOfUnmade.end()) {
        makePage(found->second);
    }
}

QWidget* Window::Parts::containerOf(const ControlSpec& row) const {
    if (row.kind == Kind::TabPage) {
        // A page goes into the holder its tab control gives for its index, not into the tab widget
        // itself.
        const auto tab = indexTabs.find(row.container);
        if (tab == indexTabs.end()) {
            throw std::invalid_argument(std::string(row.name) + ": no tab control named " +
                                        std::string(row.container) + " before it");
        }
        return tab->second->pageHolder(row.index);
    }
    // A row with no container lies directly on the client area.
    if (row.container.empty()) {
        return client;
    }
    // A container must be read before its contents; a container on an unmade page is deferred with
    // them, so it is added first when the page is made.
    const auto found = controls.find(row.container);
    if (found == controls.end()) {
        throw std::invalid_argument(std::string(row.name) + ": no container named " +
                                    std::string(row.container) + " before it");
    }
    return found->second;
}

void Window::Parts::add(const ControlSpec& row) {
    if (row.kind == Kind::Menu) {
        // One bar, made for the first menu; setNativeMenuBar(false) keeps it inside the window, so
        // fitClientArea can reserve its height.
        if (!menuBar) {
            menuBar = new QMenuBar(top);
            menuBar->setNativeMenuBar(false);
        }
        QMenu* menu = menuBar->addMenu(Shown(row.caption));
        menu->setObjectName(ToQString(row.name));
        // The menu's entry in the bar is named by its caption, the open menu is not.
        menu->setAccessibleName(WithoutAccessKeys(menu->title()));
        menus[std::string(row.name)] = menu;
        return;
    }
    if (row.kind == Kind::MenuItem) {
        // An item's container must be a menu already read, or this throws.
        QAction* item =
            FindByName(menus, row.container, "a menu")->addAction(Shown(row.caption));
        item->setObjectName(ToQString(row.name));
        menuItems[std::string(row.name)] = item;
        return;
    }

    QWidget* widget = CreateControl(row, containerOf(row), windowFont, arranged);
    // Keyed by the object name, so array members with one name stay apart.
    controls[ObjectName(row)] = widget;
    // Every connection below uses this context, so destroying it cuts them all.
    QObject* context = connections.get();

    switch (row.kind) {
        case Kind::Option: {
            auto* option = static_cast<OptionButton*>(widget);
            // Created on the first member; std::map entries never move, so the lambdas below may
            // keep a reference.
            OptionArray& array = optionArrays[std::string(row.name)];
            array.add(row.index, option);
            QObject::connect(option, &OptionButton::clicked, context,
                             [&array, index = row.index] { array.runHandler(index); });
            QObject::connect(option, &OptionButton::toggled, context,
                             [&array] { array.keepTabStopOnSelection(); });
            QObject::connect(
                option, &OptionButton::stepRequested, context,
                [&array, index = row.index](int step) { array.moveSelection(index, step); });
            // Rerun after each member joins, so the tab stop follows the selection as the array
            // grows.
            array.keepTabStopOnSelection();
            break;
        }
        case Kind::Button: {
            auto* button = static_cast<QPushButton*>(widget);
            if (row.index >= 0) {
                ButtonArray& array = buttonArrays[std::string(row.name)];
                array.add(row.index, button);
                QObject::connect(button, &QPushButton::clicked, context,
                                 [&array, index = row.index] { array.runHandler(index); });
            }
            if (row.defaultButton) {
                // Return and the keypad's Enter both press the default button.
                ClickOnKeys(top, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                            context,
                            [window = top.data(), button] { return EnterTarget(window, button); });
            }
            if (row.cancelButton) {
                // Escape presses the cancel button.
                ClickOnKeys(top, {QKeySequence(Qt::Key_Escape)}, context,
                            [button] { return button; });
            }
            break;
        }
        case Kind::Picture:
            // Pictures lie beneath the frames and controls of their container.
            widget->lower();
            break;
        case Kind::IndexTab:
            indexTabs[std::string(row.name)] =
                std::make_unique<IndexTab>(static_cast<QTabWidget*>(widget), row.caption);
            break;
        case Kind::TabPage: {
            IndexTab& tabs = *FindByName(indexTabs, row.container, "a tab control");
            tabs.placePage(row.index, widget, TwipsToPixels(row.rect));
            // Only pages other than the current one wait; the empty entry is what build's later
            // rows test for.
            if (row.index != tabs.currentIndex()) {
                unmadePages[widget];
                // One watcher serves every page, made lazily as a child of connections.
                if (!pageShowWatcher) {
                    pageShowWatcher = new PageShowWatcher([this](QWidget* page) { makePage(page); },
                                                          connections.get());
                }
                widget->installEventFilter(pageShowWatcher);
            }
            break;
        }
        default:
            break;
    }
}

void Window::Parts::fitClientArea() {
    if (arranged) {
        // Height to spare, where no control grows into it, goes to the last
        // row, whose buttons stand at its bottom.
        auto* grid = static_cast<QGridLayout*>(client->layout());
        const auto children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::none_of(children.begin(), children.end(), [](const QWidget* child) {
                return child->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
            })) {
            // Example: with rows 0 to 3 and no vertically expanding child, row 3 gets stretch 1
            // and takes any spare height.
            grid->setRowStretch(grid->rowCount() - 1, 1);
        }
        layoutClientSize = grid->totalSizeHint();
        client->resize(layoutClientSize);
    }
    // Example: a 400 by 300 client with a 24-pixel menu bar gives a top widget fixed at 400 by
    // 324, the client starting at y 24.
    const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
    if (menuBar) {
        menuBar->setGeometry(0, 0, layoutClientSize.width(), menuHeight);
    }
    client->move(0, menuHeight);
    clientSize = {layoutClientSize.width(), layoutClientSize.height() + menuHeight};
    top->setFixedSize(clientSize);
}

}  // namespace platform
