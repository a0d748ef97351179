#pragma once

#include <QRect>
#include <functional>
#include <string_view>
#include <vector>

class QTabWidget;
class QWidget;

namespace platform {

// The seven-page tab control of the main window over QTabWidget. Each tab
// owns one page container; page entry runs after the page is in front, on a
// change of tab and also on a click on the tab that is already in front.
// Ctrl+Tab and Ctrl+PageDown bring the next page to the front, Ctrl+Shift+Tab
// and Ctrl+PageUp the previous one.
class IndexTab {
  public:
    using PageEntryHandler = std::function<void()>;

    // `captions` holds the tab captions separated by "|".
    IndexTab(QTabWidget* tabs, std::string_view captions);
    IndexTab(const IndexTab&) = delete;
    IndexTab& operator=(const IndexTab&) = delete;

    QTabWidget* widget() const { return tabs_; }
    int count() const;
    int currentIndex() const;
    // Brings the tab to the front; page entry runs as after a user's change.
    void setCurrentIndex(int index);
    void onPageEntry(PageEntryHandler handler);
    // The page container of a tab: the TabPage control placed on it.
    QWidget* page(int index) const;

    // The widget that a tab shows; a TabPage control is created inside it.
    QWidget* pageHolder(int index) const;
    // Puts `page` on its tab at `area`, a rectangle in pixels relative to the
    // tab control, and keeps it there when the tab control lays itself out.
    void placePage(int index, QWidget* page, QRect area);

  private:
    void runPageEntry() const;
    void keepPagesInPlace() const;

    struct PlacedPage {
        QWidget* page = nullptr;
        QRect area;
    };

    QTabWidget* tabs_;
    std::vector<PlacedPage> pages_;
    PageEntryHandler pageEntry_;
};

}  // namespace platform
