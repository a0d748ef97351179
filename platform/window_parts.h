#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/index_tab.h"
#include "platform/window.h"

class QMenu;
class QMenuBar;

namespace platform {

// The entry of `byName` for `name`; a name the window does not have is a fault
// of the program and fails loudly.
template <typename Value>
Value& FindByName(std::map<std::string, Value, std::less<>>& byName, std::string_view name,
                  const char* what) {
    const auto found = byName.find(name);
    if (found == byName.end()) {
        throw std::invalid_argument(std::string(name) + " is not " + what + " of this window");
    }
    return found->second;
}

// Turns a close from the window manager into the window's own close path.
class CloseInterceptor : public QObject {
  public:
    explicit CloseInterceptor(QWidget* window);  // a child of the window, filtering its events
    void setHandler(Window::CloseHandler handler);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Window::CloseHandler handler_;
};

// What a Window holds. Shared by the builder and the window's operations.
struct Window::Parts {
    template <typename Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    // Context of every connection to a handler of ours: destroying it first
    // cuts them all, so a widget that outlives the Window calls nothing.
    std::unique_ptr<QObject> connections = std::make_unique<QObject>();

    QPointer<QWidget> top;  // deleted later, the Window may go inside one of its handlers
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QFont windowFont;
    QSize layoutClientSize;  // pixels, without the menu bar
    QSize clientSize;        // pixels, with the menu bar
    bool placedOnScreen = false;
    bool arranged = false;  // see WindowSpec::arranged

    ByName<QWidget*> controls;
    ByName<QMenu*> menus;
    ByName<QAction*> menuItems;
    ByName<OptionArray> optionArrays;
    ByName<ButtonArray> buttonArrays;
    ByName<std::unique_ptr<IndexTab>> indexTabs;
    CloseInterceptor* closeInterceptor = nullptr;  // a child of top, removed before top goes

    // The controls of a tab page behind the one in front are made when the
    // page is first shown or one of them is looked up: making all seven pages
    // at start cost more than everything else the main window does then.
    struct UnmadePage {
        std::vector<ControlSpec> rows;
        std::vector<std::function<void()>> whenMade;
    };
    std::map<QWidget*, UnmadePage> unmadePages;  // by TabPage control
    ByName<QWidget*> pageOfUnmade;               // by the names of the controls waiting
    QObject* pageShowWatcher = nullptr;          // a child of connections

    void build(const WindowSpec& spec);
    void add(const ControlSpec& row);
    void defer(const ControlSpec& row, QWidget* unmadePage);
    void makePage(QWidget* page);
    void makePageOf(std::string_view name);             // a control's page
    void makePagesHolding(std::string_view arrayName);  // an array's pages
    QWidget* containerOf(const ControlSpec& row) const;
    void giveLabelsTheirBoxes(std::span<const ControlSpec> rows);
    void fitClientArea();
};

}  // namespace platform
