#include "shell/startup/startup.h"

#include <QLineEdit>

#include "platform/services.h"
#include "shell/about/about_box.h"
#include "shell/about/desktop_system_information.h"
#include "shell/startup/splash.h"
#include "shell/startup/splash_wait.h"

namespace startup {

std::unique_ptr<Form1> Main(Globals& state) {
    const platform::Services& services = platform::ProgramServices();

    auto splash = std::make_unique<Splash>();
    // Before the first paint, so the splash never shows the bare "Version".
    splash->setVersionText(platform::VersionText(platform::CurrentVersion()));
    splash->show();
    WaitWhileHandlingEvents(SplashWaitLength(services.secondsSinceMidnight()), services);

    // A splash the user has closed meanwhile is null here and stays closed.
    auto form1 = std::make_unique<Form1>(state, splash->window());
    form1->setAboutHandler([&window = form1->window()] {
        about::OpenAboutBox(window, about::DesktopSystemInformation());
    });
    form1->window().show();
    form1->window().textBox("InputValue")->setFocus();
    splash.reset();
    return form1;
}

}  // namespace startup
