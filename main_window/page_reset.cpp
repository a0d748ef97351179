/*
 * Runs one page's list of reset steps, entry or Clear, against the window's controls and the
 * shared choice fields. RunSteps picks the page's step list through a member pointer and hands
 * each step, in list order, to Run, which acts on the control the step names. A Choose step writes
 * the binding's start value into its Globals field before selecting the option, so the field
 * already agrees when the nested click handler runs.
 */
#include "main_window/page_reset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "engine/fraction_texts.h"
#include "engine/scale_tables.h"
#include "pages/converter_pages.h"
#include "platform/label_caption.h"
#include "platform/qt_text.h"

namespace {

void Run(const Step& step, const PageDescriptor& page, platform::Window& form1, Globals& state) {
    switch (step.action) {
        case StepAction::Choose: {
            // A Choose step must name a control that has a binding on this page, since the binding
            // is dereferenced without a check; Select only selects and leaves the field to the
            // selection's handler.
            const OptionBinding& binding = *BindingOf(page, step.control);
            state.*binding.field = binding.start;
            form1.options(step.control).select(binding.start);
            break;
        }
        case StepAction::Select:
            form1.options(step.control).select(BindingOf(page, step.control)->start);
            break;
        // A family of one scale ("HO") keeps nothing exclusive in its frame;
        // one of several ("Large") is kept exclusive by its frame.
        case StepAction::DeselectSingles:
            // Option i of the named array stands for kScales[i]; only scales whose family holds
            // one member are deselected, because no other option in their frame clears them.
            for (int index = 0; index < static_cast<int>(kScales.size()); ++index) {
                if (ScalesInFamily(kScales[index].family) == 1) {
                    form1.options(step.control).deselect(index);
                }
            }
            break;
        case StepAction::Empty:
            form1.textBox(step.control)->clear();
            break;
        case StepAction::ShowNoFraction:
            form1.dropDownList(step.control)->setCurrentIndex(kNoFractionListIndex);
            break;
        case StepAction::SetCaption:
            platform::SetLabelCaption(form1.label(step.control), platform::Shown(step.text));
            break;
        case StepAction::Focus:
            form1.control(step.control)->setFocus();
            break;
    }
}

void RunSteps(platform::Window& form1, Globals& state, int page,
              std::span<const Step> PageDescriptor::*steps) {
    const auto pages = ConverterPages();
    // A page number outside the list, such as -1, or 7 with seven pages, returns without touching
    // any control.
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    // The member pointer picks either the entry steps or the Clear steps of the same page
    // descriptor.
    for (const Step& step : pages[page]->*steps) {
        Run(step, *pages[page], form1, state);
    }
}

}  // namespace

void EnterPage(platform::Window& form1, Globals& state, int page) {
    RunSteps(form1, state, page, &PageDescriptor::entry);
}

void ClearPage(platform::Window& form1, Globals& state, int page) {
    RunSteps(form1, state, page, &PageDescriptor::clear);
}
