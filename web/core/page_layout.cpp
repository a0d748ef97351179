/*
 * Finds one converter page among Form1's layout rows and answers questions about it from the rows'
 * kinds, containers and rectangles. The constructor keeps, in layout order, every row whose chain
 * of containers reaches the page's tab page, and all lookups then search only those rows. Labels
 * are matched to boxes and option groups by geometry: same container, overlapping horizontally,
 * nearest vertically within kLabelReach. A group's legend falls back from a label above its
 * options to the caption of a bordered frame around them, and the free functions turn captions
 * into the text shown and spoken.
 */
#include "web/core/page_layout.h"

#include <algorithm>
#include <cstdlib>

#include "main_window/form1_layout.h"
#include "pages/converter_pages.h"

namespace {

using forms::ControlSpec;
using forms::Kind;
using forms::Rect;

// How far (twips) a label may lie from the box or the options it names.
constexpr int kLabelReach = 300;

// Both frames and tab pages count as containers here, so a walk up the chain can end on the tab
// page.
const ControlSpec* FindFrame(std::span<const ControlSpec> rows, std::string_view name) {
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const ControlSpec& row) {
        return row.name == name && (row.kind == Kind::Frame || row.kind == Kind::TabPage);
    });
    return found == rows.end() ? nullptr : &*found;
}

// Walks from the row up through its containers, and the first tab page met decides. A chain that
// runs out of known containers before reaching a tab page leaves the row off every page.
bool LiesOn(std::span<const ControlSpec> rows, const ControlSpec& row, std::string_view page) {
    for (const ControlSpec* place = &row; place != nullptr;
         place = FindFrame(rows, place->container)) {
        if (place->kind == Kind::TabPage) {
            return place->name == page;
        }
    }
    return false;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning left 0 to
// 100 and one starting at 100 give false.
bool OverlapAcross(Rect a, Rect b) {
    return a.left < b.left + b.width && b.left < a.left + a.width;
}

// The vertical gap between two rectangles, negative where they overlap.
int GapDown(Rect a, Rect b) {
    // Example: a at top 0 with height 200 and b at top 260 give max(260 - 200, negative) = 60.
    return std::max(b.top - (a.top + a.height), a.top - (b.top + b.height));
}

// Returns the smallest rectangle holding both: {0,0,100,50} and {200,40,50,50} give {0,0,250,90}.
Rect Around(Rect a, Rect b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

// The rows pointed to belong to Form1Layout() and the descriptor to ConverterPages(), so both must
// outlive this object. Tab pages themselves are left out of the controls.
PageLayout::PageLayout(std::size_t page) : descriptor_(*ConverterPages()[page]) {
    const std::span<const ControlSpec> rows = Form1Layout().controls;
    for (const ControlSpec& row : rows) {
        if (row.kind != Kind::TabPage && LiesOn(rows, row, descriptor_.page)) {
            controls_.push_back(&row);
        }
    }
}

const ControlSpec* PageLayout::control(std::string_view name, int index) const {
    const auto found = std::find_if(controls_.begin(), controls_.end(), [&](const auto* row) {
        return row->name == name && row->index == index;
    });
    return found == controls_.end() ? nullptr : *found;
}

// Unlike FindFrame, this finds only true frames, so a walk that reaches the tab page ends there
// with none.
const ControlSpec* PageLayout::frame(std::string_view name) const {
    const auto found = std::find_if(controls_.begin(), controls_.end(), [name](const auto* row) {
        return row->name == name && row->kind == Kind::Frame;
    });
    return found == controls_.end() ? nullptr : *found;
}

std::vector<std::string_view> PageLayout::optionArrays() const {
    std::vector<std::string_view> arrays;
    for (const ControlSpec* row : controls_) {
        if (row->kind == Kind::Option &&
            std::find(arrays.begin(), arrays.end(), row->name) == arrays.end()) {
            arrays.push_back(row->name);
        }
    }
    return arrays;
}

// Duplicate Indexes stay; sorting makes the order independent of the rows' order.
std::vector<int> PageLayout::optionIndexes(std::string_view array) const {
    std::vector<int> indexes;
    for (const ControlSpec* row : controls_) {
        if (row->kind == Kind::Option && row->name == array) {
            indexes.push_back(row->index);
        }
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

const OptionBinding* PageLayout::binding(std::string_view array) const {
    const auto& options = descriptor_.options;
    const auto found = std::find_if(options.begin(), options.end(),
                                    [array](const OptionBinding& b) { return b.array == array; });
    return found == options.end() ? nullptr : &*found;
}

// The entry steps come first, and the last Choose or Select of the array among them wins. Next
// comes an option row marked selected in the layout, the first in row order. Next is the page's
// start choice for the array's bound field, and 0 when none of these applies.
Choice PageLayout::selectedOnEntry(std::string_view array) const {
    std::optional<Choice> selected;
    for (const Step& step : descriptor_.entry) {
        if ((step.action == StepAction::Choose || step.action == StepAction::Select) &&
            step.control == array) {
            selected = static_cast<Choice>(step.index);
        }
    }
    if (selected) {
        return *selected;
    }
    for (const ControlSpec* row : controls_) {
        if (row->kind == Kind::Option && row->name == array && row->selected) {
            return static_cast<Choice>(row->index);
        }
    }
    const OptionBinding* bound = binding(array);
    for (const StartChoice& start : descriptor_.startChoices) {
        if (bound != nullptr && start.field == bound->field) {
            return start.value;
        }
    }
    return 0;
}

const ControlSpec* PageLayout::labelOf(const ControlSpec& box) const {
    const ControlSpec* nearest = nullptr;
    // Only a gap below kLabelReach counts, and a later label must be strictly nearer to replace an
    // earlier one, so a tie keeps the first in row order.
    int nearestGap = kLabelReach;
    for (const ControlSpec* row : controls_) {
        if (row->kind != Kind::Label || row->container != box.container ||
            !OverlapAcross(row->rect, box.rect)) {
            continue;
        }
        // A label overlapping the box vertically gives a negative gap, which counts as its
        // absolute size. A label whose bottom is at 1000 above a box whose top is at 1060 has gap
        // 60.
        const int gap = std::abs(GapDown(row->rect, box.rect));
        if (gap < nearestGap) {
            nearest = row;
            nearestGap = gap;
        }
    }
    return nearest;
}

const ControlSpec* PageLayout::labelAbove(Rect area, std::string_view container) const {
    const ControlSpec* nearest = nullptr;
    int nearestGap = kLabelReach;
    for (const ControlSpec* row : controls_) {
        // Unlike labelOf, only labels whose top lies above the area's top count.
        if (row->kind != Kind::Label || row->container != container ||
            !OverlapAcross(row->rect, area) || row->rect.top >= area.top) {
            continue;
        }
        const int gap = std::abs(area.top - (row->rect.top + row->rect.height));
        if (gap < nearestGap) {
            nearest = row;
            nearestGap = gap;
        }
    }
    return nearest;
}

std::string_view PageLayout::legendOf(std::string_view array) const {
    const ControlSpec* first = nullptr;
    Rect options{};
    for (const ControlSpec* row : controls_) {
        if (row->kind == Kind::Option && row->name == array) {
            // The options' rectangles grow into one around them all, while first stays the
            // earliest option in row order.
            options = first == nullptr ? row->rect : Around(options, row->rect);
            first = first == nullptr ? row : first;
        }
    }
    if (first == nullptr) {
        return {};
    }
    // holder is none when the first option sits directly on the tab page, since frame skips tab
    // pages.
    const ControlSpec* holder = frame(first->container);
    // The options of a scale grid stand in one small frame per family.
    if (holder != nullptr && !familyOf(*first).empty()) {
        holder = frame(holder->container);
    }
    // A borderless frame only holds the options together; a label that names
    // them lies beside it, in the frame around.
    const bool borderless = holder != nullptr && !holder->bordered;
    const ControlSpec* label = borderless ? labelAbove(holder->rect, holder->container)
                                          : labelAbove(options, first->container);
    if (label != nullptr) {
        return label->caption;
    }
    // With no label found, the nearest bordered frame with a caption, walking outward, names the
    // options; the walk stops below the tab page.
    for (const ControlSpec* place = holder; place != nullptr; place = frame(place->container)) {
        if (place->bordered && !place->caption.empty()) {
            return place->caption;
        }
    }
    return {};
}

std::string_view PageLayout::familyOf(const ControlSpec& option) const {
    // The family is the caption of the frame the option sits in, provided the option's array
    // belongs to a scale grid; a container that is no frame gives an empty view.
    for (const ScaleGrid& grid : descriptor_.blocks.scales) {
        if (grid.array != option.name) {
            continue;
        }
        const ControlSpec* family = frame(option.container);
        return family == nullptr ? std::string_view{} : family->caption;
    }
    return {};
}

// The first scale grid with that array gives the box.
std::string_view PageLayout::customBoxOf(std::string_view array) const {
    for (const ScaleGrid& grid : descriptor_.blocks.scales) {
        if (grid.array == array) {
            return grid.customBox;
        }
    }
    return {};
}

// An "&" followed by another character is dropped and that character kept, so "&Convert" shows as
// "Convert"; a lone "&" at the end stays. Only spaces are trimmed, and a caption of spaces alone
// gives an empty text.
std::string ShownCaption(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

// The accessible name and the caption both pass through ShownCaption, so access-key marks and
// surrounding spaces never reach a screen reader.
std::string SpokenName(const forms::ControlSpec& row) {
    return ShownCaption(row.accessibleName.empty() ? row.caption : row.accessibleName);
}
