#include "main_window/form1_load.h"

#include <QComboBox>

#include "engine/fraction_texts.h"
#include "pages/converter_pages.h"
#include "platform/qt_text.h"

namespace {

constexpr int kFormOuterWidth = 9225;
constexpr int kFormOuterHeight = 5760;
constexpr int kSplashOuterWidth = 8820;
constexpr int kSplashOuterHeight = 4515;

// The platform's list stays blank while entries are added; page entry of
// page 1 or its Clear button selects "(none)".
void FillFractionList(QComboBox& list) {
    for (const std::string_view entry : FractionListEntries()) {
        list.addItem(platform::Shown(entry), platform::ToQString(entry));
    }
}

}  // namespace

void LoadForm1(platform::Window& form1, platform::Window* splash, Globals& state) {
    form1.setOuterSize(kFormOuterWidth, kFormOuterHeight);
    // A splash closed early stays closed: resizing does not show it.
    if (splash != nullptr) {
        splash->setOuterSize(kSplashOuterWidth, kSplashOuterHeight);
    }
    // Each agrees with the option the layout shows selected.
    for (const PageDescriptor* page : ConverterPages()) {
        for (const OptionBinding& binding : page->options) {
            if (binding.storedAtLoad) {
                state.*binding.field = binding.start;
            }
        }
    }
    form1.whenMade("InputFraction",
                   [&form1] { FillFractionList(*form1.dropDownList("InputFraction")); });
}
