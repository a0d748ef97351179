/*
 * Turns one PageDescriptor into the control rows of its tab page, in the order set in its header.
 * AppendPageRows appends to a vector the caller owns, so the main window can gather every page
 * into one list, and PageRows wraps it for a single page. A last pass then sets which option of
 * each bound array starts selected.
 */
#include "forms/converter_page_rows.h"

#include "forms/option_block_rows.h"
#include "forms/page_rows.h"

namespace {

using namespace page_rows;

constexpr int kIconSize = 540;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr std::string_view kIcon = ":/icons/drubin-converter.svg";

ControlSpec Icon(const PageDescriptor& page) {
    const CommonControls& common = page.common;
    return Photograph(common.icon, page.holder, kIcon,
                      {common.iconLeft, common.iconTop, kIconSize, kIconSize}, true, true);
}

void AppendCommonControls(std::vector<ControlSpec>& rows, const PageDescriptor& page, int tab) {
    const CommonControls& common = page.common;
    rows.push_back(Button(page.convert.button, -1, page.holder, N_("Convert"),
                          {common.convertLeft, common.convertTop, kButtonWidth, kButtonHeight},
                          N_("Press to perform the conversion")));
    rows.push_back(ResultBox(common.resultBox, page.holder, common.result, common.resultName));
    // Clear and Exit carry the page's tab number as their Index, while Convert is given -1.
    rows.push_back(Button("BtnClear", tab, page.holder, common.clearCaption, common.clear,
                          common.clearTooltip));
    rows.push_back(Button("BtnExit", tab, page.holder, N_("Exit"),
                          {common.exitLeft, common.exitTop, kButtonWidth, kButtonHeight},
                          N_("Ends this program")));
}

}  // namespace

// Within a page the pictures come first, so that they lie beneath, and the
// Tab key visits the input box, the options, then Convert, the result, Clear
// and Exit.
void AppendPageRows(std::vector<ControlSpec>& rows, const PageDescriptor& page, int tab) {
    // Counting from the size before appending keeps the selection pass to this page's rows, so
    // earlier pages' rows stay untouched.
    const std::size_t first = rows.size();
    if (page.holder != page.page) {
        rows.push_back(PlainFrame(page.holder, page.page, page.holderArea));
    }
    rows.push_back(Icon(page));
    rows.insert(rows.end(), page.rows.begin(), page.rows.end());
    AppendOptionBlocks(rows, page.holder, page.blocks);
    AppendCommonControls(rows, page, tab);
    // Each option array shows its start option selected.
    for (std::size_t i = first; i < rows.size(); ++i) {
        if (const OptionBinding* binding =
                rows[i].kind == forms::Kind::Option ? BindingOf(page, rows[i].name) : nullptr) {
            // Every option of a bound array is overwritten, so an option is selected exactly when
            // its Index equals the binding's start; options of arrays without a binding keep what
            // their row maker gave.
            rows[i].selected = rows[i].index == binding->start;
        }
    }
}

std::vector<ControlSpec> PageRows(const PageDescriptor& page, int tab) {
    std::vector<ControlSpec> rows;
    AppendPageRows(rows, page, tab);
    return rows;
}
