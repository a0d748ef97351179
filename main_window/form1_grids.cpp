/*
 * Builds the control rows for the option blocks of the main window's pages from constant tables:
 * unit columns, scale grids and grouping columns. AppendOptionBlocks appends, for one holder
 * frame, its unit columns, then its scale grids, then its grouping columns, in that order. Each
 * block's frame row is pushed before the options and boxes that name it as parent. Scale options
 * take their index from kScales.
 */
#include "main_window/form1_grids.h"

#include <array>
#include <string_view>

#include "engine/scale_tables.h"
#include "main_window/form1_rows.h"

namespace {

using namespace form1_rows;

// Every option sits this far in from its frame's left edge, and scale options are as wide as their
// family frame less this inset on both sides.
constexpr int kOptionLeft = 120;
constexpr int kOptionHeight = 255;
constexpr int kStartingColumnOption = 1;  // "feet", "feet/inches"
constexpr int kStartingScale = 7;         // "1:22.5"

// ---- Unit and grouping columns: six options with an etched line between
// the imperial and the metric ones.

constexpr int kLastImperialOption = 2;

struct Separator {
    std::string_view shadowLine;
    std::string_view highlightLine;
    int shadowTop;
    int highlightTop;
    int right;
};

// One column of six options inside its own frame; holder is matched against AppendOptionBlocks'
// argument, and captions and tops refer to constant arrays defined outside the struct.
struct OptionColumn {
    std::string_view holder;
    std::string_view frame;
    std::string_view caption;
    Rect rect;
    std::string_view array;
    const std::array<std::string_view, 6>& captions;
    const std::array<int, 6>& tops;
    int optionWidth;
    Separator separator;
};

// Built at compile time from the first six kInputUnits entries, so the unit columns show that
// table's captions in its order.
constexpr std::array<std::string_view, 6> kUnitCaptions = [] {
    std::array<std::string_view, 6> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = kInputUnits[i].caption;
    }
    return captions;
}();

// The jump between the third and fourth tops (890 to 1320 wide, 860 to 1260 narrow) leaves room
// for the separator lines at 1220 and 1140.
constexpr std::array<int, 6> kWideColumnTops{250, 570, 890, 1320, 1640, 1960};
constexpr std::array<int, 6> kNarrowColumnTops{260, 560, 860, 1260, 1560, 1860};

// Frame10 and FrameExtra each get one unit column here and one grouping column below; Frame23 gets
// only a unit column.
constexpr std::array<OptionColumn, 3> kUnitColumns{{
    {"Frame10",
     "Frame33",
     "From:",
     {1440, 220, 1160, 2295},
     "InUnits",
     kUnitCaptions,
     kWideColumnTops,
     960,
     {"Line6", "Line5", 1220, 1225, 1140}},
    {"FrameExtra",
     "Frame32",
     "In:",
     {1440, 220, 1160, 2295},
     "ScaleUnits",
     kUnitCaptions,
     kWideColumnTops,
     960,
     {"Line1", "Line2", 1220, 1225, 1140}},
    {"Frame23",
     "Frame56",
     "In:",
     {80, 1060, 1060, 2160},
     "ScaleInUnits",
     kUnitCaptions,
     kNarrowColumnTops,
     900,
     {"Line9", "Line10", 1140, 1160, 1150}},
}};

constexpr std::array<OptionColumn, 2> kGroupingColumns{{
    {"Frame10",
     "Frame11",
     "In:",
     {5420, 220, 1800, 2295},
     "OutUnits2",
     kOutputGroupings,
     kWideColumnTops,
     1600,
     {"Line7", "Line8", 1220, 1225, 1770}},
    {"FrameExtra",
     "Frame37",
     "To:",
     {5420, 220, 1800, 2295},
     "OutUnits",
     kOutputGroupings,
     kWideColumnTops,
     1600,
     {"Line4", "Line3", 1220, 1225, 1770}},
}};

// Pushes the frame, then the six options with option 1 preselected; the two separator lines go in
// right after option 2, so rows read options 0 to 2, the lines, then options 3 to 5.
void AppendColumn(std::vector<ControlSpec>& rows, const OptionColumn& column) {
    rows.push_back(PageFrame(column.frame, column.holder, column.caption, column.rect));
    for (int index = 0; index < static_cast<int>(column.captions.size()); ++index) {
        rows.push_back(Option(column.array, index, column.frame, column.captions[index],
                              {kOptionLeft, column.tops[index], column.optionWidth, kOptionHeight},
                              index == kStartingColumnOption));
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

constexpr std::string_view kCustomFamily = "Custom";

struct FamilyPlace {
    std::string_view family;
    bool rightColumn;
    int top;
    int height;
};

// The left column holds five single-scale families 640 apart; "Large" is taller (1880) for its
// stacked options and ends at 2820, just above Custom at 2860.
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

struct GridColumns {
    int leftColumnLeft;
    int leftColumnWidth;
    int rightColumnLeft;
    int rightColumnWidth;
    int customBoxWidth;
};

constexpr GridColumns kWideGrid{120, 1120, 1400, 1120, 490};
constexpr GridColumns kNarrowGrid{120, 1040, 1280, 1080, 450};

// familyFrames pairs by position with kFamilyPlaces, so the eighth name is the Custom frame;
// columns picks the wide or narrow measures.
struct ScaleGrid {
    std::string_view holder;
    std::string_view frame;
    std::string_view caption;
    Rect rect;
    std::string_view array;
    std::array<std::string_view, 8> familyFrames;  // in the order of kFamilyPlaces
    std::string_view customBox;
    const GridColumns& columns;
};

constexpr std::array<ScaleGrid, 4> kScaleGrids{{
    {"Frame10",
     "Frame13",
     "To this scale:",
     {2680, 220, 2640, 3600},
     "ToScale",
     {"Frame12", "Frame14", "Frame15", "Frame21", "Frame16", "Frame18", "Frame17", "Frame35"},
     "CustomScale",
     kWideGrid},
    {"FrameExtra",
     "Frame24",
     "From this scale:",
     {2680, 220, 2640, 3600},
     "FromScale",
     {"Frame31", "Frame30", "Frame29", "Frame25", "Frame28", "Frame26", "Frame27", "Frame36"},
     "CustomScale2",
     kWideGrid},
    {"Frame23",
     "Frame38",
     "From this scale:",
     {1320, 120, 2480, 3600},
     "ConvertFromScale",
     {"Frame40", "Frame41", "Frame42", "Frame46", "Frame43", "Frame45", "Frame44", "Frame39"},
     "CustomScaleFrom",
     kNarrowGrid},
    {"Frame23",
     "Frame47",
     "To this scale:",
     {3900, 120, 2460, 3600},
     "ConvertToScale",
     {"Frame55", "Frame54", "Frame53", "Frame49", "Frame52", "Frame50", "Frame51", "Frame48"},
     "CustomScaleTo",
     kNarrowGrid},
}};

// A family with one scale shows it at 240; the several scales of "Large"
// stand one below the other.
constexpr int kSingleOptionTop = 240;
// Stacked options start at 250 and step 320 by position within the family: the third scale of
// "Large" sits at 890.
constexpr int kStackedOptionTop = 250;
constexpr int kStackedOptionStep = 320;
constexpr Rect kCustomOption{120, 240, 460, 255};
// The custom box starts a little right of its design place (560): Qt's
// option indicator is wider and would push "1:" under the box. The box
// reaches as far right as before, or a little further.
constexpr int kCustomBoxLeft = 600;
constexpr int kCustomBoxTop = 215;
constexpr int kCustomBoxHeight = 285;

int ScalesInFamily(std::string_view family) {
    int count = 0;
    for (const ScaleEntry& scale : kScales) {
        count += scale.family == family ? 1 : 0;
    }
    return count;
}

void AppendFamilyOptions(std::vector<ControlSpec>& rows, const ScaleGrid& grid,
                         std::string_view familyFrame, std::string_view family, int optionWidth) {
    const bool stacked = ScalesInFamily(family) > 1;
    int position = 0;
    // The option index is the scale's index in kScales, not its place in the family, so the option
    // array and kScales agree; position counts only this family's scales.
    for (int index = 0; index < static_cast<int>(kScales.size()); ++index) {
        if (kScales[index].family != family) {
            continue;
        }
        const int top =
            stacked ? kStackedOptionTop + kStackedOptionStep * position : kSingleOptionTop;
        rows.push_back(Option(grid.array, index, familyFrame, kScales[index].caption,
                              {kOptionLeft, top, optionWidth, kOptionHeight},
                              index == kStartingScale));
        ++position;
    }
}

void AppendCustomScale(std::vector<ControlSpec>& rows, const ScaleGrid& grid,
                       std::string_view familyFrame) {
    // The custom option takes kCustomScaleIndex rather than a kScales position, with its ratio box
    // beside it in the same family frame.
    rows.push_back(Option(grid.array, kCustomScaleIndex, familyFrame, "1:", kCustomOption));
    ControlSpec box =
        InputBox(grid.customBox, familyFrame,
                 {kCustomBoxLeft, kCustomBoxTop, grid.columns.customBoxWidth, kCustomBoxHeight},
                 "Custom scale ratio");
    box.tooltip = "Accepts any scale value from 1 to 1000";
    rows.push_back(box);
}

void AppendGrid(std::vector<ControlSpec>& rows, const ScaleGrid& grid) {
    rows.push_back(PageFrame(grid.frame, grid.holder, grid.caption, grid.rect));
    for (std::size_t i = 0; i < kFamilyPlaces.size(); ++i) {
        const FamilyPlace& place = kFamilyPlaces[i];
        // Each family frame takes its column's left and width; the options inside get that width
        // less the inset twice, e.g. 1120 - 240 = 880 in a wide left column.
        const int left =
            place.rightColumn ? grid.columns.rightColumnLeft : grid.columns.leftColumnLeft;
        const int width =
            place.rightColumn ? grid.columns.rightColumnWidth : grid.columns.leftColumnWidth;
        rows.push_back(Frame(grid.familyFrames[i], grid.frame, place.family,
                             {left, place.top, width, place.height}, kWindowFont));
        // The Custom place is filled with the ratio option and box instead of from kScales.
        if (place.family == kCustomFamily) {
            AppendCustomScale(rows, grid, grid.familyFrames[i]);
        } else {
            AppendFamilyOptions(rows, grid, grid.familyFrames[i], place.family,
                                width - 2 * kOptionLeft);
        }
    }
}

}  // namespace

// Each table is scanned in full, so a holder with two grids, such as Frame23, gets both of them in
// table order.
void AppendOptionBlocks(std::vector<ControlSpec>& rows, std::string_view holder) {
    for (const OptionColumn& column : kUnitColumns) {
        if (column.holder == holder) {
            AppendColumn(rows, column);
        }
    }
    for (const ScaleGrid& grid : kScaleGrids) {
        if (grid.holder == holder) {
            AppendGrid(rows, grid);
        }
    }
    for (const OptionColumn& column : kGroupingColumns) {
        if (column.holder == holder) {
            AppendColumn(rows, column);
        }
    }
}
