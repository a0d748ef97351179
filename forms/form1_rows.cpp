/*
 * Builds the main window's rows once: File, the given Tools entries and Help menus, the tab
 * control, one TabPage per descriptor, then each page's controls. The tab captions are translated
 * and joined at construction, so they stay in the language in use then. spec_ is filled last,
 * after rows_ is complete.
 */
#include "forms/form1_rows.h"

#include "forms/converter_page_rows.h"
#include "forms/page_rows.h"

namespace {

using namespace page_rows;

constexpr int kClientWidth = 9135;
constexpr int kClientHeight = 4980;
constexpr Rect kTabControl{0, 0, 9135, 4995};
constexpr Rect kPageArea{45, 1035, 8655, 3915};

constexpr std::string_view kTabControlName = "vsIndexTab1";

}  // namespace

Form1Rows::Form1Rows(std::span<const PageDescriptor* const> pages,
                     std::span<const ControlSpec> tools) {
    for (const PageDescriptor* page : pages) {
        // The first caption gets no separator, so three pages give "A|B|C".
        tabCaptions_.append(tabCaptions_.empty() ? "" : "|").append(Translate(page->tabCaption));
    }
    rows_ = {Menu("MnuFile", N_("&File")), MenuItem("MnuFileExit", "MnuFile", N_("E&xit")),
             Menu("MnuTools", N_("&Tools"))};
    rows_.insert(rows_.end(), tools.begin(), tools.end());
    rows_.push_back(Menu("MnuHelp", N_("&Help")));
    rows_.push_back(MenuItem("MnuHelpAbout", "MnuHelp", N_("&About this Drubin Converter...")));
    rows_.push_back(IndexTab(kTabControlName, tabCaptions_, kTabControl, kArial));
    for (int tab = 0; tab < static_cast<int>(pages.size()); ++tab) {
        rows_.push_back(
            TabPage(pages[tab]->page, tab, kTabControlName, pages[tab]->tabCaption, kPageArea));
    }
    // All TabPage rows come before any page's controls, so each page container precedes the rows
    // placed in it.
    for (int tab = 0; tab < static_cast<int>(pages.size()); ++tab) {
        AppendPageRows(rows_, *pages[tab], tab);
    }
    spec_.name = "Form1";
    spec_.caption = kProgramTitle;
    spec_.clientWidth = kClientWidth;
    spec_.clientHeight = kClientHeight;
    spec_.controls = rows_;
}
