#include "shell/about/about_layout.h"
#include "language/translation.h"

#include "forms/layout_rows.h"

#include <array>
#include <string_view>

namespace about {
namespace {

using namespace forms::rows;
using forms::ControlSpec;
using forms::Font;

constexpr std::string_view kFrame = "Frame1";

constexpr Font kMakerFont{"Arial", 12, true, true};
constexpr Font kProductFont{"Arial", 15.75, true, true};
constexpr Font kDisclaimerFont{"Arial", 9.75};

// Wider than the box on both sides and taller than what is left below it, so
// only its top edge shows: a rule across the box.
constexpr ControlSpec Rule() {
    return Frame(kFrame, {}, {}, {-64, 2463, 6815, 1455});
}

constexpr ControlSpec OkButton() {
    ControlSpec row = Button("cmdOK", -1, kFrame, N_("OK"), {4545, 360, 1260, 345}, {});
    row.defaultButton = true;
    row.cancelButton = true;
    return row;
}

// In tab order; of these only the two buttons take the focus, cmdOK first.
constexpr std::array kControls{
    Photograph("Image1", {}, ":/pictures/track_car.svg", {240, 360, 2870, 1988},
               /*stretched=*/true, /*bordered=*/false),
    CentredLabel("Label2", {}, "Zorbel's", {3360, 360, 2595, 330}, kMakerFont),
    CentredLabel("lblTitle", {}, "Drubin", {3540, 840, 2235, 405}, kProductFont),
    CentredLabel("lblVersion", {}, "Version", {3300, 2160, 2715, 225}, kWindowFont),
    // 360 high rather than 285: a line of 15.75 pt needs that much here.
    CentredLabel("Label6", {}, "Converter", {3540, 1200, 2235, 360}, kProductFont),
    Rule(),
    OkButton(),
    Button("cmdSysInfo", -1, kFrame, N_("&System Info..."), {4545, 840, 1245, 345}, {}),
    CentredLabel("Label1", kFrame, {}, {0, 960, 4350, 255}, kWindowFont),
    CentredLabel("lblDisclaimer", kFrame, {}, {0, 240, 4350, 705}, kDisclaimerFont),
};

constexpr forms::WindowSpec AboutWindow() {
    forms::WindowSpec window;
    window.name = "frmAbout";
    window.caption = "About MyApp";
    window.clientWidth = 6165;
    window.clientHeight = 3795;
    window.controls = kControls;
    return window;
}

constexpr forms::WindowSpec kAboutWindow = AboutWindow();

}  // namespace

const forms::WindowSpec& AboutLayout() {
    return kAboutWindow;
}

}  // namespace about
