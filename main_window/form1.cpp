#include "main_window/form1.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string_view>
#include <utility>

#include "main_window/form1_layout.h"
#include "main_window/form1_load.h"
#include "main_window/page_reset.h"
#include "pages/feet_inches_to_metric_page.h"
#include "pages/full_size_to_scale_page.h"
#include "pages/metric_to_feet_inches_page.h"
#include "pages/scale_to_full_size_page.h"
#include "pages/scale_to_scale_page.h"
#include "pages/temperature_page.h"
#include "pages/weight_page.h"
#include "platform/index_tab.h"
#include "platform/services.h"

namespace {

// Each converter page wires its option arrays and its Convert button.
using PageConnector = void (*)(platform::Window& form1, Globals& state);

constexpr std::array<PageConnector, 7> kPageConnectors{
    &ConnectMetricToFeetInchesPage, &ConnectFeetInchesToMetricPage, &ConnectFullSizeToScalePage,
    &ConnectScaleToFullSizePage,    &ConnectTemperaturePage,        &ConnectWeightPage,
    &ConnectScaleToScalePage,
};

// Enter in a page's input box, or in a custom-scale box, presses Convert.
struct ConvertOnEnter {
    std::string_view box;
    std::string_view convertButton;
};

constexpr std::array<ConvertOnEnter, 13> kConvertOnEnter{{
    {"InputValue", "BtnConvert"},
    {"InputFeet", "BtnConvert2"},
    {"InputInches", "BtnConvert2"},
    {"Input3", "BtnConvert3"},
    {"CustomScale", "BtnConvert3"},
    {"Input5", "BtnConvert5"},
    {"CustomScale2", "BtnConvert5"},
    {"InputTemp", "BtnConvert4"},
    {"LargeMass", "BtnConvert6"},
    {"SmallMass", "BtnConvert6"},
    {"Input6", "BtnConvert7"},
    {"CustomScaleFrom", "BtnConvert7"},
    {"CustomScaleTo", "BtnConvert7"},
}};

}  // namespace

Form1::Form1(Globals& state, platform::Window* splash)
    : state_(state), window_(std::make_unique<platform::Window>(Form1Layout())) {
    Connect();
    LoadForm1(*window_, splash, state_);
}

Form1::~Form1() = default;

void Form1::setAboutHandler(std::function<void()> handler) {
    aboutHandler_ = std::move(handler);
}

void Form1::Connect() {
    platform::Window& form1 = *window_;
    platform::IndexTab& tabs = form1.indexTab("vsIndexTab1");
    tabs.onPageEntry([this, &tabs] { EnterPage(*window_, state_, tabs.currentIndex()); });
    form1.buttons("BtnClear").onClick([this](int page) { ClearPage(*window_, page); });
    form1.buttons("BtnExit").onClick([this](int) { Exit(); });
    QObject::connect(form1.menuItem("MnuFileExit"), &QAction::triggered, [this] { Exit(); });
    QObject::connect(form1.menuItem("MnuHelpAbout"), &QAction::triggered, [this] { ShowAbout(); });
    form1.onCloseRequest([this] { Exit(); });
    for (const ConvertOnEnter& entry : kConvertOnEnter) {
        QObject::connect(form1.textBox(entry.box), &QLineEdit::returnPressed,
                         form1.button(entry.convertButton), &QPushButton::click);
    }
    for (PageConnector connect : kPageConnectors) {
        connect(form1, state_);
    }
}

// Nothing is saved and nothing is asked: the window goes, the program ends.
void Form1::Exit() {
    window_->hide();
    platform::ProgramServices().endProgram();
}

void Form1::ShowAbout() {
    // Without an About box there is nobody to give the window back.
    if (!aboutHandler_) {
        return;
    }
    window_->setEnabled(false);
    aboutHandler_();
}
