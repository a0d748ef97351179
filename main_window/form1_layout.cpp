#include "main_window/form1_layout.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "forms/form1_rows.h"
#include "forms/layout_rows.h"
#include "language/translation.h"
#include "pages/converter_pages.h"
#include "tools/tool_list.h"

namespace {

// The Tools menu: one entry per tool, in the list's order.
struct ToolMenu {
    std::deque<std::string> names;  // they stay put for the rows that point at them
    std::vector<forms::ControlSpec> entries;
};

const ToolMenu& ToolMenuEntries() {
    static const ToolMenu menu = [] {
        ToolMenu made;
        for (const ToolDescription* tool : Tools()) {
            made.entries.push_back(forms::rows::MenuItem(made.names.emplace_back(MenuItemOf(*tool)),
                                                         "MnuTools", tool->menu));
        }
        return made;
    }();
    return menu;
}

}  // namespace

// Some of its texts are composed in the language in use: one layout for each
// language asked for.
const forms::WindowSpec& Form1Layout() {
    static std::map<std::string_view, const Form1Rows> layouts;
    auto layout = layouts.find(CurrentLanguage());
    if (layout == layouts.end()) {
        layout = layouts.try_emplace(CurrentLanguage(), ConverterPages(), ToolMenuEntries().entries)
                     .first;
    }
    return layout->second.spec();
}
