#include "main_window/form1_layout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/form1_grids.h"
#include "pages/converter_pages.h"
#include "pages/page_rows.h"

namespace {

using namespace page_rows;

constexpr int kClientWidth = 9135;
constexpr int kClientHeight = 4980;
constexpr Rect kTabControl{0, 0, 9135, 4995};
constexpr Rect kPageArea{45, 1035, 8655, 3915};
constexpr int kIconSize = 540;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;

constexpr std::string_view kTabControlName = "vsIndexTab1";
constexpr std::string_view kIcon = ":/icons/drubin-converter.svg";

constexpr std::array kMenuRows{
    Menu("MnuFile", "&File"),
    MenuItem("MnuFileExit", "MnuFile", "E&xit"),
    Menu("MnuTools", "&Tools"),
    MenuItem("MnuToolsSpeed", "MnuTools", "Scale &Speed..."),
    MenuItem("MnuToolsRule", "MnuTools", "Scale &Rule..."),
    Menu("MnuHelp", "&Help"),
    MenuItem("MnuHelpAbout", "MnuHelp", "&About this Drubin Converter..."),
};

// The tab control takes its captions as one text, separated by "|".
const std::string& TabCaptions() {
    static const std::string captions = [] {
        std::string joined;
        for (const PageDescriptor* page : ConverterPages()) {
            joined += joined.empty() ? "" : "|";
            joined += page->tabCaption;
        }
        return joined;
    }();
    return captions;
}

ControlSpec Icon(const PageDescriptor& page) {
    const CommonControls& common = page.common;
    return Photograph(common.icon, page.holder, kIcon,
                      {common.iconLeft, common.iconTop, kIconSize, kIconSize}, true, true);
}

void AppendCommonControls(std::vector<ControlSpec>& rows, const PageDescriptor& page, int index) {
    const CommonControls& common = page.common;
    rows.push_back(Button(page.convert.button, -1, page.holder, "Convert",
                          {common.convertLeft, common.convertTop, kButtonWidth, kButtonHeight},
                          "Press to perform the conversion"));
    rows.push_back(ResultBox(common.resultBox, page.holder, common.result, common.resultName));
    rows.push_back(Button("BtnClear", index, page.holder, common.clearCaption, common.clear,
                          common.clearTooltip));
    rows.push_back(Button("BtnExit", index, page.holder, "Exit",
                          {common.exitLeft, common.exitTop, kButtonWidth, kButtonHeight},
                          "Ends this program"));
}

std::vector<ControlSpec> BuildRows() {
    std::vector<ControlSpec> rows(kMenuRows.begin(), kMenuRows.end());
    rows.push_back(IndexTab(kTabControlName, TabCaptions(), kTabControl, kArial));
    const auto pages = ConverterPages();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        rows.push_back(TabPage(pages[index]->page, index, kTabControlName, pages[index]->tabCaption,
                               kPageArea));
    }
    // Row order is the order of creation: within a page the pictures come
    // first, so that they lie beneath, and the Tab key visits the input box,
    // the options, then Convert, the result, Clear and Exit.
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        const PageDescriptor& page = *pages[index];
        if (page.holder != page.page) {
            rows.push_back(PlainFrame(page.holder, page.page, page.holderArea));
        }
        rows.push_back(Icon(page));
        rows.insert(rows.end(), page.rows.begin(), page.rows.end());
        AppendOptionBlocks(rows, page.holder, page.blocks);
        AppendCommonControls(rows, page, index);
    }
    return rows;
}

platform::WindowSpec BuildSpec() {
    static const std::vector<ControlSpec> rows = BuildRows();
    platform::WindowSpec spec;
    spec.name = "Form1";
    spec.caption = "Drubin Converter";
    spec.clientWidth = kClientWidth;
    spec.clientHeight = kClientHeight;
    spec.controls = rows;
    return spec;
}

}  // namespace

const platform::WindowSpec& Form1Layout() {
    static const platform::WindowSpec spec = BuildSpec();
    return spec;
}
