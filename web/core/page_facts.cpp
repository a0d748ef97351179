/*
 * Builds, for each converter page, the facts the browser page needs to draw it: its boxes, option
 * groups, notes and Convert and result controls, plus the captions that change with the choices.
 * PageRowsFound reads a page's rows once and answers lookups by name, label, option array and
 * legend. BoxOf and GroupOf use those lookups to turn one value box or one option array into
 * facts, and FactsOf puts a whole page together. Shown text goes through ShownCaption and spoken
 * names through SpokenName. Every control a descriptor names (legend, button, notes, custom boxes)
 * must be among the rows, because the lookups for them are dereferenced directly.
 */
#include "web/core/page_facts.h"

#include <algorithm>

#include "engine/fraction_texts.h"
#include "engine/scale_tables.h"
#include "forms/converter_page_rows.h"
#include "pages/converter_pages.h"
#include "pages/page_values.h"
#include "web/core/captions.h"

namespace {

using forms::ControlSpec;
using forms::Kind;

// The rows of one page, and what is found among them.
class PageRowsFound {
  public:
    // Keeps a reference to the page, so the page must outlive this object. The rows are copied in
    // once and never changed, which keeps the pointers the lookups hand out valid for the object's
    // life.
    PageRowsFound(const PageDescriptor& page, int tab) : page_(page), rows_(PageRows(page, tab)) {}

    // Matches name and Index together. The default -1 finds a control that is not part of an
    // option array, while an option needs its Index; the first match in row order wins.
    const ControlSpec* control(std::string_view name, int index = -1) const {
        const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const ControlSpec& row) {
            return row.name == name && row.index == index;
        });
        return found == rows_.end() ? nullptr : &*found;
    }

    // The label that names the box.
    const ControlSpec* labelOf(std::string_view box) const {
        // Goes by the label's names field, the box it is declared to name, not by where it lies;
        // the first such label wins.
        const auto found = std::find_if(rows_.begin(), rows_.end(), [box](const ControlSpec& row) {
            return row.kind == Kind::Label && row.names == box;
        });
        return found == rows_.end() ? nullptr : &*found;
    }

    // The option arrays in the order their first options are made.
    std::vector<std::string_view> optionArrays() const {
        std::vector<std::string_view> arrays;
        for (const ControlSpec& row : rows_) {
            if (row.kind == Kind::Option &&
                std::find(arrays.begin(), arrays.end(), row.name) == arrays.end()) {
                arrays.push_back(row.name);
            }
        }
        return arrays;
    }

    std::vector<const ControlSpec*> options(std::string_view array) const {
        std::vector<const ControlSpec*> options;
        for (const ControlSpec& row : rows_) {
            if (row.kind == Kind::Option && row.name == array) {
                options.push_back(&row);
            }
        }
        // Sorting by Index gives Index order whatever order the rows make the options in.
        std::sort(options.begin(), options.end(),
                  [](const ControlSpec* a, const ControlSpec* b) { return a->index < b->index; });
        return options;
    }

    // The control whose caption names the options: the binding's legend, or
    // the frame of the block they belong to.
    std::string_view legendOf(std::string_view array) const {
        const auto& bindings = page_.options;
        const auto bound =
            std::find_if(bindings.begin(), bindings.end(),
                         [array](const OptionBinding& b) { return b.array == array; });
        // An empty legend on the binding falls through to the frames of the page's blocks: the
        // units and groupings columns first, then each scale grid; when none matches, the result
        // is an empty view.
        if (bound != bindings.end() && !bound->legend.empty()) {
            return bound->legend;
        }
        for (const OptionColumn* column : {page_.blocks.units, page_.blocks.groupings}) {
            if (column != nullptr && column->array == array) {
                return column->frame;
            }
        }
        for (const ScaleGrid& grid : page_.blocks.scales) {
            if (grid.array == array) {
                return grid.frame;
            }
        }
        return {};
    }

    // An array counts as a scale array exactly when the page gives it a custom ratio box.
    bool isScaleArray(std::string_view array) const { return !CustomBoxOf(page_, array).empty(); }

  private:
    const PageDescriptor& page_;
    std::vector<ControlSpec> rows_;
};

// The box's own row gives its spoken name. The label that names it, when there is one, gives the
// caption shown; otherwise the spoken name stands in and labelControl stays empty.
BoxFacts BoxOf(const PageRowsFound& rows, const TextBox& text) {
    const ControlSpec& box = *rows.control(text.control);
    BoxFacts facts{std::string(text.control), {}, {}, SpokenName(box), {}, {}, {}};
    if (const ControlSpec* label = rows.labelOf(text.control)) {
        facts.label = ShownCaption(label->caption);
        facts.labelControl = std::string(label->name);
    } else {
        facts.label = facts.spoken;
    }
    // A list gets every fraction entry twice, once as the core reads it and once as shown, and
    // starts on the no-fraction entry.
    if (text.source == TextSource::ListEntry) {
        for (const std::string_view entry : FractionListEntries()) {
            facts.entries.emplace_back(entry);
            facts.shownEntries.push_back(ShownText(entry));
        }
        facts.selected = std::string(kNoFractionEntry);
    }
    return facts;
}

// The legend control's caption becomes the group's legend, and the binding's start value becomes
// the option selected on entry.
GroupFacts GroupOf(const PageDescriptor& page, const PageRowsFound& rows, std::string_view array) {
    const std::string_view legend = rows.legendOf(array);
    GroupFacts group{std::string(array),
                     ShownCaption(rows.control(legend)->caption),
                     std::string(legend),
                     {},
                     BindingOf(page, array)->start,
                     std::nullopt};
    for (const ControlSpec* option : rows.options(array)) {
        const bool scale = rows.isScaleArray(array);
        // Only scale options get a family. The custom option takes the caption of the control that
        // contains it; any other takes the family of its kScales entry at that Index.
        const std::string family = !scale ? std::string()
                                   : option->index == kCustomScaleIndex
                                       ? ShownCaption(rows.control(option->container)->caption)
                                       : ShownText(kScales[option->index].family);
        group.options.push_back(
            {option->index, ShownCaption(option->caption), family, SpokenName(*option)});
    }
    // Only an array with a custom ratio box gets customBox. Its label is the caption of the
    // array's custom option, and its hint is the box's tooltip.
    if (const std::string_view box = CustomBoxOf(page, array); !box.empty()) {
        const ControlSpec& row = *rows.control(box);
        group.customBox = CustomBoxFacts{
            std::string(box), ShownCaption(rows.control(array, kCustomScaleIndex)->caption),
            SpokenName(row), ShownText(row.tooltip)};
    }
    return group;
}

PageFacts FactsOf(const PageDescriptor& page, int tab) {
    const PageRowsFound rows(page, tab);
    // The page's address is its name, and AddressOfCaption turns its tab caption into its one
    // former address.
    PageFacts facts{tab,
                    std::string(page.name),
                    {AddressOfCaption(page.tabCaption)},
                    ShownCaption(page.tabCaption),
                    {},
                    {},
                    {},
                    std::string(page.convert.button),
                    ShownCaption(rows.control(page.convert.button)->caption),
                    std::string(page.common.resultBox),
                    ShownText(page.common.resultName)};
    // Boxes follow ValueBoxes, groups follow the order of their first options, and notes follow
    // the descriptor's order.
    for (const TextBox& text : ValueBoxes(page)) {
        facts.boxes.push_back(BoxOf(rows, text));
    }
    for (const std::string_view array : rows.optionArrays()) {
        facts.groups.push_back(GroupOf(page, rows, array));
    }
    for (const std::string_view note : page.notes) {
        facts.notes.push_back({std::string(note), ShownCaption(rows.control(note)->caption)});
    }
    return facts;
}

}  // namespace

std::vector<PageFacts> PagesFacts() {
    std::vector<PageFacts> pages;
    const auto descriptors = ConverterPages();
    pages.reserve(descriptors.size());
    // Each page's tab number is its position in ConverterPages.
    for (std::size_t tab = 0; tab < descriptors.size(); ++tab) {
        pages.push_back(FactsOf(*descriptors[tab], static_cast<int>(tab)));
    }
    return pages;
}

// Captions come binding by binding and rule by rule, each taken from the rule's caption for the
// field's current choice.
std::vector<CaptionFacts> CaptionsOf(const PageDescriptor& page, const Globals& choices) {
    std::vector<CaptionFacts> captions;
    for (const OptionBinding& binding : page.options) {
        for (const CaptionRule& rule : binding.captions) {
            captions.push_back(
                {std::string(rule.label), ShownCaption(rule.captionFor(choices.*binding.field))});
        }
    }
    return captions;
}
