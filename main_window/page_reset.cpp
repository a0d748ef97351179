#include "main_window/page_reset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "engine/fraction_texts.h"
#include "pages/converter_pages.h"
#include "platform/label_caption.h"
#include "platform/qt_text.h"

namespace {

// "Z", "N", "HO", "OO", "S" and "O" each hold one scale, so the frame keeps
// nothing exclusive for them; "Large" is kept exclusive by its frame.
constexpr int kLastSingleFamilyScale = 5;

void Run(const Step& step, platform::Window& form1, Globals& state) {
    switch (step.action) {
        case StepAction::Choose:
            state.*step.field = static_cast<Choice>(step.index);
            form1.options(step.control).select(step.index);
            break;
        case StepAction::Select:
            form1.options(step.control).select(step.index);
            break;
        case StepAction::DeselectSingles:
            for (int index = 0; index <= kLastSingleFamilyScale; ++index) {
                form1.options(step.control).deselect(index);
            }
            break;
        case StepAction::Empty:
            form1.textBox(step.control)->clear();
            break;
        case StepAction::ShowNoFraction:
            form1.dropDownList(step.control)->setCurrentIndex(kNoFractionListIndex);
            break;
        case StepAction::SetCaption:
            platform::SetLabelCaption(form1.label(step.control), platform::ToQString(step.text));
            break;
        case StepAction::Focus:
            form1.control(step.control)->setFocus();
            break;
    }
}

void RunSteps(platform::Window& form1, Globals& state, int page,
              std::span<const Step> PageDescriptor::*steps) {
    const auto pages = ConverterPages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    for (const Step& step : pages[page]->*steps) {
        Run(step, form1, state);
    }
}

}  // namespace

void EnterPage(platform::Window& form1, Globals& state, int page) {
    RunSteps(form1, state, page, &PageDescriptor::entry);
}

void ClearPage(platform::Window& form1, Globals& state, int page) {
    RunSteps(form1, state, page, &PageDescriptor::clear);
}
