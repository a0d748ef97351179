#include "shell/startup/splash_layout.h"
#include "language/translation.h"

#include "forms/layout_rows.h"
#include "platform/twips.h"

#include <algorithm>
#include <array>

namespace startup {
namespace {

using namespace forms::rows;
using forms::Align;
using forms::ControlSpec;
using forms::Font;
using forms::LineColor;
using forms::Rect;

constexpr int kClientWidth = 8730;
constexpr int kClientHeight = 4425;

constexpr std::string_view kFrame = "Frame1";

constexpr Font kSmall{"Arial", 8.25};
constexpr Font kCompanyProduct{"Arial", 14.25, true, true};
constexpr Font kTitle{"Arial", 27.75, true, true};
constexpr Font kVersion{"Arial", 12, true};
constexpr Font kMaker{"Arial", 9};

// The headings share one centre line. Our names are wider than the boxes
// drawn for them, so those labels grow about that line and centre their text.
constexpr int kHeadingCentre = 6292;
constexpr Rect OnHeadingLine(int top, int width, int height) {
    return {kHeadingCentre - width / 2, top, width, height};
}

// lblVersion keeps its right edge (6120 + 885) but reaches further left, so
// that "Version 4.2.4" in 12 pt bold is shown whole.
constexpr int kVersionRight = 6120 + 885;
constexpr int kVersionWidth = 2400;

// The splash has no title bar. Its fixed 3-pixel border is drawn as a raised
// edge: the two outer pixel rings light at the top and left, dark at the
// bottom and right, the third ring in the window's own colour.
constexpr int kPixel = platform::kTwipsPerPixel;
constexpr int kEdgeRings = 2;

struct EdgeSide {
    bool atRight;
    bool atBottom;
    bool horizontal;
    LineColor color;
};

constexpr std::array kEdgeSides{
    EdgeSide{false, false, true, LineColor::ButtonHighlight},   // top
    EdgeSide{false, false, false, LineColor::ButtonHighlight},  // left
    EdgeSide{false, true, true, LineColor::ButtonShadow},       // bottom
    EdgeSide{true, false, false, LineColor::ButtonShadow},      // right
};

constexpr ControlSpec EdgeLine(int index) {
    const EdgeSide& side = kEdgeSides[index % kEdgeSides.size()];
    const int inset = index / int(kEdgeSides.size()) * kPixel;
    const int right = kClientWidth - kPixel - inset;
    const int bottom = kClientHeight - kPixel - inset;
    ControlSpec row =
        Line("SplashEdge", {},
             {side.atRight ? right : inset, side.atBottom ? bottom : inset,
              side.horizontal ? right - inset : 0, side.horizontal ? 0 : bottom - inset},
             side.color);
    row.index = index;
    return row;
}

constexpr ControlSpec SplashLabel(std::string_view name, std::string_view caption, Rect rect,
                                  Font font, Align align) {
    return Label(name, kFrame, caption, rect, font, align);
}

constexpr std::array kNamedControls{
    Frame(kFrame, {}, {}, {120, 50, 8475, 4240}),
    Photograph("imgLogo", kFrame, ":/pictures/track_car.svg", {240, 720, 3960, 2500},
               /*stretched=*/true, /*bordered=*/false),
    SplashLabel("Label1", N_("Loading..."), {5760, 360, 1065, 195}, kSmall, Align::Center),
    SplashLabel("lblCompanyProduct", "Zorbel's", OnHeadingLine(720, 1500, 345), kCompanyProduct,
                Align::Center),
    SplashLabel("lblProductName", "Drubin", OnHeadingLine(1200, 2250, 630), kTitle, Align::Center),
    SplashLabel("Label3", "Converter", OnHeadingLine(1800, 2820, 630), kTitle, Align::Center),
    SplashLabel("lblVersion", "Version", {kVersionRight - kVersionWidth, 2700, kVersionWidth, 285},
                kVersion, Align::Right),
    SplashLabel("lblCopyright", "Copyright \u00a9 2026 Zorbel's", {4642, 3180, 3300, 255}, kMaker,
                Align::Center),
    SplashLabel("lblCompany", "Zorbel's Model Works", {5085, 3440, 2415, 255}, kMaker,
                Align::Center),
    SplashLabel("lblWarning", "", {150, 3840, 8175, 195}, kSmall, Align::Center),
};

constexpr int kEdgeLines = kEdgeRings * int(kEdgeSides.size());

constexpr auto kControls = [] {
    std::array<ControlSpec, kEdgeLines + kNamedControls.size()> rows{};
    for (int index = 0; index < kEdgeLines; ++index) {
        rows[index] = EdgeLine(index);
    }
    std::ranges::copy(kNamedControls, rows.begin() + kEdgeLines);
    return rows;
}();

constexpr forms::WindowSpec SplashSpec() {
    forms::WindowSpec spec;
    spec.name = "frmSplash";
    spec.clientWidth = kClientWidth;
    spec.clientHeight = kClientHeight;
    spec.titleBar = false;
    spec.accessibleName = N_("Loading Drubin Converter");
    spec.controls = kControls;
    return spec;
}

constexpr forms::WindowSpec kSplash = SplashSpec();

}  // namespace

const forms::WindowSpec& SplashLayout() {
    return kSplash;
}

}  // namespace startup
