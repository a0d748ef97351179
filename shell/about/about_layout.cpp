#include "shell/about/about_layout.h"

#include <array>
#include <string_view>

namespace about {
namespace {

using platform::Align;
using platform::ControlSpec;
using platform::Font;
using platform::Kind;
using platform::Rect;

constexpr std::string_view kFrame = "Frame1";

constexpr Font kWindowFont{};
constexpr Font kMakerFont{"Arial", 12, true, true};
constexpr Font kProductFont{"Arial", 15.75, true, true};
constexpr Font kDisclaimerFont{"Arial", 9.75};

constexpr ControlSpec Row(std::string_view name, Kind kind, std::string_view container,
                          std::string_view caption, Rect rect) {
    ControlSpec row;
    row.name = name;
    row.kind = kind;
    row.container = container;
    row.caption = caption;
    row.rect = rect;
    return row;
}

constexpr ControlSpec CentredLabel(std::string_view name, std::string_view container,
                                   std::string_view caption, Rect rect, Font font) {
    ControlSpec row = Row(name, Kind::Label, container, caption, rect);
    row.font = font;
    row.align = Align::Center;
    return row;
}

constexpr ControlSpec Photograph() {
    ControlSpec row = Row("Image1", Kind::Picture, {}, {}, {240, 360, 2870, 1988});
    row.bordered = false;
    row.stretched = true;
    row.picture = ":/pictures/track_car.svg";
    return row;
}

// Wider than the box on both sides and taller than what is left below it, so
// only its top edge shows: a rule across the box.
constexpr ControlSpec Rule() {
    return Row(kFrame, Kind::Frame, {}, {}, {-64, 2463, 6815, 1455});
}

constexpr ControlSpec OkButton() {
    ControlSpec row = Row("cmdOK", Kind::Button, kFrame, "OK", {4545, 360, 1260, 345});
    row.defaultButton = true;
    row.cancelButton = true;
    return row;
}

// In tab order; of these only the two buttons take the focus, cmdOK first.
constexpr std::array kControls{
    Photograph(),
    CentredLabel("Label2", {}, "Zorbel's", {3360, 360, 2595, 330}, kMakerFont),
    CentredLabel("lblTitle", {}, "Drubin", {3540, 840, 2235, 405}, kProductFont),
    CentredLabel("lblVersion", {}, "Version", {3300, 2160, 2715, 225}, kWindowFont),
    // 360 high rather than 285: a line of 15.75 pt needs that much here.
    CentredLabel("Label6", {}, "Converter", {3540, 1200, 2235, 360}, kProductFont),
    Rule(),
    OkButton(),
    Row("cmdSysInfo", Kind::Button, kFrame, "&System Info...", {4545, 840, 1245, 345}),
    CentredLabel("Label1", kFrame, {}, {0, 960, 4350, 255}, kWindowFont),
    CentredLabel("lblDisclaimer", kFrame, {}, {0, 240, 4350, 705}, kDisclaimerFont),
};

constexpr platform::WindowSpec AboutWindow() {
    platform::WindowSpec window;
    window.name = "frmAbout";
    window.caption = "About MyApp";
    window.clientWidth = 6165;
    window.clientHeight = 3795;
    window.controls = kControls;
    return window;
}

constexpr platform::WindowSpec kAboutWindow = AboutWindow();

}  // namespace

const platform::WindowSpec& AboutLayout() {
    return kAboutWindow;
}

}  // namespace about
