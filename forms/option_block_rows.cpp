#include "forms/option_block_rows.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/kept_text.h"
#include "engine/scale_tables.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "forms/page_rows.h"
#include "language/translation.h"

namespace {

using namespace page_rows;

// The name a screen reader speaks for an option of a block: its caption, or
// the block's pattern with the caption in its place ("From 1:24") where
// another block of the page has the same captions, made in the current
// language.
std::string_view Spoken(std::string_view pattern, std::string_view place,
                        std::string_view caption) {
    if (pattern.empty()) {
        return caption;
    }
    return KeptText(Fill(Translate(pattern), {{place, std::string(Translate(caption))}}));
}

// The page's rows select the options its bindings start with.
ControlSpec SpokenOption(std::string_view array, int index, std::string_view container,
                         std::string_view caption, Rect rect, std::string_view spoken) {
    ControlSpec option = Option(array, index, container, caption, rect);
    option.accessibleName = spoken;
    return option;
}

constexpr int kOptionLeft = 120;
constexpr int kOptionHeight = 255;

// ---- Unit and grouping columns: six options with an etched line between
// the imperial and the metric ones.

constexpr int kLastImperialOption = 2;

void AppendColumn(std::vector<ControlSpec>& rows, std::string_view holder,
                  const OptionColumn& column) {
    rows.push_back(PageFrame(column.frame, holder, column.caption, column.rect));
    for (int index = 0; index < static_cast<int>(column.captions.size()); ++index) {
        const std::string_view caption = column.captions[index];
        rows.push_back(
            SpokenOption(column.array, index, column.frame, caption,
                         {kOptionLeft, column.tops[index], column.optionWidth, kOptionHeight},
                         Spoken(column.spokenAs, "unit", caption)));
        if (index == kLastImperialOption) {
            const Separator& line = column.separator;
            constexpr int kLineLeft = 30;
            const int width = line.right - kLineLeft;
            rows.push_back(Line(line.shadowLine, column.frame,
                                {kLineLeft, line.shadowTop, width, 0}, LineColor::ButtonShadow));
            rows.push_back(Line(line.highlightLine, column.frame,
                                {kLineLeft, line.highlightTop, width, 0},
                                LineColor::ButtonHighlight));
        }
    }
}

// ---- Scale grids: one small frame per scale family in two columns, the
// custom ratio "1:" with its box last.

constexpr std::string_view kCustomFamily = N_("Custom");

struct FamilyPlace {
    std::string_view family;
    bool rightColumn;
    int top;
    int height;
};

constexpr std::array<FamilyPlace, 8> kFamilyPlaces{{
    {"Z", false, 300, 600},
    {"N", false, 940, 600},
    {"HO", false, 1580, 600},
    {"OO", false, 2220, 600},
    {"S", false, 2860, 600},
    {"O", true, 300, 600},
    {"Large", true, 940, 1880},
    {kCustomFamily, true, 2860, 600},
}};

// A family with one scale shows it just below the frame's line, which Qt
// draws under the caption; the several scales of "Large" stand one below the
// other from there.
constexpr int kSingleOptionTop = 285;
constexpr int kStackedOptionTop = 285;
constexpr int kStackedOptionStep = 320;
constexpr Rect kCustomOption{120, 285, 460, 255};
// The custom box starts at 600, a little right of where "1:" alone would
// end: Qt's option indicator is wider than the layout allows for and would
// push "1:" under the box. It stands level with "1:", below the frame's line.
constexpr int kCustomBoxLeft = 600;
constexpr int kCustomBoxTop = 285;
constexpr int kCustomBoxHeight = 285;

void AppendFamilyOptions(std::vector<ControlSpec>& rows, const ScaleGrid& grid,
                         std::string_view familyFrame, std::string_view family, int optionWidth) {
    const bool stacked = ScalesInFamily(family) > 1;
    int position = 0;
    for (int index = 0; index < static_cast<int>(kScales.size()); ++index) {
        if (kScales[index].family != family) {
            continue;
        }
        const int top =
            stacked ? kStackedOptionTop + kStackedOptionStep * position : kSingleOptionTop;
        const std::string_view caption = kScales[index].caption;
        rows.push_back(SpokenOption(grid.array, index, familyFrame, caption,
                                    {kOptionLeft, top, optionWidth, kOptionHeight},
                                    Spoken(grid.speech.scale, "scale", caption)));
        ++position;
    }
}

void AppendCustomScale(std::vector<ControlSpec>& rows, const ScaleGrid& grid,
                       std::string_view familyFrame) {
    // "1:" says little on its own; the box beside it holds the ratio.
    rows.push_back(SpokenOption(grid.array, kCustomScaleIndex, familyFrame, "1:", kCustomOption,
                                grid.speech.customScale));
    ControlSpec box =
        InputBox(grid.customBox, familyFrame,
                 {kCustomBoxLeft, kCustomBoxTop, grid.columns.customBoxWidth, kCustomBoxHeight},
                 grid.speech.customRatio);
    box.tooltip = KeptText(
        Fill(Translate("Accepts any scale value from {range}"), {{"range", CustomRatioRange()}}));
    rows.push_back(box);
}

void AppendGrid(std::vector<ControlSpec>& rows, std::string_view holder, const ScaleGrid& grid) {
    rows.push_back(PageFrame(grid.frame, holder, grid.caption, grid.rect));
    for (std::size_t i = 0; i < kFamilyPlaces.size(); ++i) {
        const FamilyPlace& place = kFamilyPlaces[i];
        const int left =
            place.rightColumn ? grid.columns.rightColumnLeft : grid.columns.leftColumnLeft;
        const int width =
            place.rightColumn ? grid.columns.rightColumnWidth : grid.columns.leftColumnWidth;
        rows.push_back(Frame(grid.familyFrames[i], grid.frame, place.family,
                             {left, place.top, width, place.height}, kWindowFont));
        if (place.family == kCustomFamily) {
            AppendCustomScale(rows, grid, grid.familyFrames[i]);
        } else {
            AppendFamilyOptions(rows, grid, grid.familyFrames[i], place.family,
                                width - 2 * kOptionLeft);
        }
    }
}

}  // namespace

void AppendOptionBlocks(std::vector<ControlSpec>& rows, std::string_view holder,
                        const OptionBlocks& blocks) {
    if (blocks.units) {
        AppendColumn(rows, holder, *blocks.units);
    }
    for (const ScaleGrid& grid : blocks.scales) {
        AppendGrid(rows, holder, grid);
    }
    if (blocks.groupings) {
        AppendColumn(rows, holder, *blocks.groupings);
    }
}
