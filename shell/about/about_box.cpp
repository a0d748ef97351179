#include "shell/about/about_box.h"

#include <QLabel>
#include <QObject>
#include <QPushButton>

#include "platform/label_caption.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "shell/about/about_layout.h"

namespace about {
namespace {

constexpr std::string_view kDisclaimer =
    "Copyright \u00a9 2026 Zorbel's\n"
    "support@zorbels.example";

// One About box, from its load to its unload. It owns itself: nothing else
// holds it while it is open, and OK destroys it.
class AboutBox {
  public:
    AboutBox(platform::Window& form1, const SystemInformationServices& services)
        : form1_(form1), services_(services), window_(AboutLayout()) {
        load();
        QObject::connect(window_.button("cmdOK"), &QPushButton::clicked, &connections_,
                         [this] { ok(); });
        QObject::connect(window_.button("cmdSysInfo"), &QPushButton::clicked, &connections_,
                         [this] { StartSysInfo(services_); });
        window_.onCloseRequest([this] { ok(); });
    }

    void show() {
        window_.show();
        window_.button("cmdOK")->setFocus();
    }

  private:
    void load() {
        window_.setCaption(kAboutCaption);
        platform::SetLabelCaption(
            window_.label("lblVersion"),
            platform::ToQString(platform::VersionText(platform::CurrentVersion())));
        platform::SetLabelCaption(window_.label("lblDisclaimer"), platform::ToQString(kDisclaimer));
    }

    void ok() {
        window_.hide();
        form1_.setEnabled(true);
        form1_.show();
        delete this;  // unload; nothing of the box is used after this
    }

    platform::Window& form1_;
    const SystemInformationServices services_;
    platform::Window window_;
    QObject connections_;  // the buttons' handlers end with the box
};

}  // namespace

void OpenAboutBox(platform::Window& form1, const SystemInformationServices& services) {
    (new AboutBox(form1, services))->show();
}

}  // namespace about
