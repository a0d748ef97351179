#include "main_window/form1.h"

#include <QAction>
#include <utility>

#include "main_window/form1_layout.h"
#include "main_window/form1_load.h"
#include "main_window/page_reset.h"
#include "pages/converter_pages.h"
#include "pages/wiring/page_wiring.h"
#include "platform/index_tab.h"
#include "platform/services.h"
#include "tools/tool_list.h"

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
    form1.buttons("BtnClear").onClick([this](int page) { ClearPage(*window_, state_, page); });
    form1.buttons("BtnExit").onClick([this](int) { Exit(); });
    QObject::connect(form1.menuItem("MnuFileExit"), &QAction::triggered, [this] { Exit(); });
    for (const ToolDescription* tool : Tools()) {
        QObject::connect(form1.menuItem(MenuItemOf(*tool)), &QAction::triggered,
                         [this, tool] { tools_.show(*tool); });
    }
    QObject::connect(form1.menuItem("MnuHelpAbout"), &QAction::triggered, [this] { ShowAbout(); });
    form1.onCloseRequest([this] { Exit(); });
    // A page's controls are made together, so once its Convert button is
    // there, so is everything its handlers use.
    for (const PageDescriptor* page : ConverterPages()) {
        form1.whenMade(page->convert.button,
                       [&form1, &state = state_, page] { ConnectPage(form1, state, *page); });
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
