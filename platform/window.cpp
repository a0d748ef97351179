/*
 * Wraps the top-level widget that Window::Parts builds into a window whose controls are looked up
 * by layout name. The typed accessors throw std::invalid_argument for an unknown name or a control
 * of another kind. Every control lookup first makes the tab page that still holds the control. A
 * CloseInterceptor, a child of the top widget, swallows Close events and runs the registered
 * handler instead. Sizing and first placement convert twips to pixels and allow for the window
 * manager's frame, which is measured once known and estimated before.
 */
#include "platform/window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <stdexcept>

#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/window_parts.h"

namespace platform {
namespace {

template <typename Control>
Control* ControlOfKind(QWidget* widget, std::string_view name, const char* kind) {
    // qobject_cast gives null for a widget of another class, so a label asked for as a button
    // throws here instead of being miscast.
    auto* control = qobject_cast<Control*>(widget);
    if (!control) {
        throw std::invalid_argument(std::string(name) + " is not " + kind);
    }
    return control;
}

// The window manager's frame: reported once the window has been shown with
// one, otherwise a typical title bar and border.
QMargins FrameMargins(const QWidget* window) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    // The two rectangles differ only once the window manager has framed a shown window; then each
    // side's difference is that side's real width, e.g. frame left 100 and inside left 108 give a
    // left margin of 8.
    if (frame != inside) {
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    }
    // The estimate puts the border on every side and adds the title bar on top: a border of 4 and
    // a title bar of 22 give margins 4, 26, 4, 4.
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {border, border + titleBar, border, border};
}

}  // namespace

CloseInterceptor::CloseInterceptor(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

void CloseInterceptor::setHandler(Window::CloseHandler handler) {
    handler_ = std::move(handler);
}

bool CloseInterceptor::eventFilter(QObject*, QEvent* event) {
    // With no handler the event passes on untouched and Qt closes the window as usual.
    if (event->type() != QEvent::Close || !handler_) {
        return false;
    }
    // Ignoring the event and returning true keep the widget open; the handler decides what
    // happens.
    event->ignore();
    // A copy: the handler may destroy the Window and with it this handler.
    const auto handler = handler_;
    handler();
    return true;
}

Window::Window(const WindowSpec& spec) : parts_(std::make_unique<Parts>()) {
    parts_->build(spec);
    // Made after build so that top exists; as its child it goes with the widget.
    parts_->closeInterceptor = new CloseInterceptor(parts_->top);
}

Window::~Window() {
    // Destroying the connection context first disconnects every handler lambda before anything
    // else here is torn down.
    parts_->connections.reset();
    // top is a QPointer, so this is null if the widget is already gone.
    if (QWidget* top = parts_->top) {
        // The widget outlives this Window until the event loop deletes it; a
        // close that arrives meanwhile closes it plainly and runs nothing of ours.
        top->removeEventFilter(parts_->closeInterceptor);
        top->hide();
        // Later: this Window may be going away inside a click on one of its buttons.
        top->deleteLater();
    }
}

QWidget* Window::widget() const {
    return parts_->top;
}

QWidget* Window::control(std::string_view name) const {
    // A control on a page not yet made is missing from controls; without this, a valid name would
    // throw.
    parts_->makePageOf(name);
    return FindByName(parts_->controls, name, "a control");
}

void Window::whenMade(std::string_view control, std::function<void()> handler) {
    // pageOfUnmade holds only names still waiting, so a made control, or even an unknown name,
    // runs the handler at once and never throws.
    const auto unmade = parts_->pageOfUnmade.find(control);
    if (unmade == parts_->pageOfUnmade.end()) {
        handler();
        return;
    }
    // Queued on the page; makePage runs these after adding all its rows.
    parts_->unmadePages[unmade->second].whenMade.push_back(std::move(handler));
}

QLineEdit* Window::textBox(std::string_view name) const {
    return ControlOfKind<QLineEdit>(control(name), name, "a text box");
}

QLabel* Window::label(std::string_view name) const {
    return ControlOfKind<QLabel>(control(name), name, "a label");
}

QPushButton* Window::button(std::string_view name) const {
    return ControlOfKind<QPushButton>(control(name), name, "a button");
}

QComboBox* Window::dropDownList(std::string_view name) const {
    return ControlOfKind<QComboBox>(control(name), name, "a drop-down list");
}

QAction* Window::menuItem(std::string_view name) const {
    // Menus and their items are never deferred, so no page needs making first.
    return FindByName(parts_->menuItems, name, "a menu item");
}

OptionArray& Window::options(std::string_view name) {
    // The array entry exists as soon as any member row is read, even a deferred one, so this never
    // throws for a deferred array.
    return FindByName(parts_->optionArrays, name, "an option array");
}

ButtonArray& Window::buttons(std::string_view name) {
    return FindByName(parts_->buttonArrays, name, "a button array");
}

IndexTab& Window::indexTab(std::string_view name) {
    return *FindByName(parts_->indexTabs, name, "a tab control");
}

void Window::setCaption(std::string_view caption) {
    parts_->top->setWindowTitle(Shown(caption));
}

void Window::setOuterSize(int widthTwips, int heightTwips) {
    // Example: an outer width worth 600 pixels with margins 4, 26, 4, 4 leaves 592 inside; an
    // outer height of 400 leaves 370.
    const QMargins frame = FrameMargins(parts_->top);
    const QSize inside(TwipsToPixels(widthTwips) - frame.left() - frame.right(),
                       TwipsToPixels(heightTwips) - frame.top() - frame.bottom());
    // The outer sizes allow for a thin frame; a desktop whose frames are
    // thicker still gets the whole layout inside.
    parts_->top->setFixedSize(inside.expandedTo(parts_->clientSize));
}

void Window::show() {
    QWidget* top = parts_->top;
    // Centred only on the first show; later shows keep wherever the window was moved.
    if (!parts_->placedOnScreen) {
        parts_->placedOnScreen = true;
        // With no primary screen the window is shown where Qt places it.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QMargins frame = FrameMargins(top);
            // Centring the framed size, e.g. 400 by 300 grown by 4, 26, 4, 4 to 408 by 330 on a
            // centre of (960, 540), moves the window to (756, 375).
            const QSize outer = top->size().grownBy(frame);
            const QPoint centre = screen->availableGeometry().center();
            top->move(centre - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    top->show();
    top->raise();
    top->activateWindow();
}

void Window::hide() {
    parts_->top->hide();
}

void Window::setEnabled(bool enabled) {
    parts_->top->setEnabled(enabled);
}

void Window::onCloseRequest(CloseHandler handler) {
    // Replaces any earlier handler; an empty function lets closes through again.
    parts_->closeInterceptor->setHandler(std::move(handler));
}

}  // namespace platform
