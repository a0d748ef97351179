/*
 * Turns a PageDescriptor into Qt connections on Form1. ConnectPage wires every option binding,
 * then the Convert button, then Enter in the listed boxes, which clicks that same button. Labels,
 * boxes and buttons are looked up once here, and the handlers keep the pointers. The handlers also
 * hold references to Globals and to the option arrays, so both must outlive Form1's controls.
 */
#include "pages/wiring/page_wiring.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "engine/scale_tables.h"
#include "pages/wiring/page_texts.h"
#include "platform/label_caption.h"
#include "platform/qt_text.h"

namespace {

// The scale options of an array sit one family per frame, and each frame
// keeps only its own options exclusive: the click deselects the others.
void KeepOnlyScale(platform::OptionArray& options, int index) {
    // The bound is inclusive, so the custom scale at kCustomScaleIndex is deselected too unless it
    // was clicked.
    for (int other = 0; other <= kCustomScaleIndex; ++other) {
        if (other != index) {
            options.deselect(other);
        }
    }
}

void ConnectOptions(platform::Window& form1, Globals& state, const OptionBinding& binding) {
    platform::OptionArray& options = form1.options(binding.array);
    // Each pair keeps a pointer into the array that binding.captions views, so that data must
    // outlive the handler.
    std::vector<std::pair<QLabel*, const CaptionRule*>> captions;
    for (const CaptionRule& rule : binding.captions) {
        captions.emplace_back(form1.label(rule.label), &rule);
    }
    QLineEdit* clearedResult =
        binding.clearsResult.empty() ? nullptr : form1.textBox(binding.clearsResult);
    // Only scale bindings get focus targets; for other bindings both stay null.
    QWidget* customBox = binding.scale ? form1.control(binding.scale->customBox) : nullptr;
    QWidget* inputBox = binding.scale ? form1.control(binding.scale->inputBox) : nullptr;

    options.onClick([&state, &options, field = binding.field, captions, clearedResult, customBox,
                     inputBox](int index) {
        // The choice is stored first, so each captionFor below reads the new value.
        state.*field = static_cast<Choice>(index);
        for (const auto& [label, rule] : captions) {
            platform::SetLabelCaption(label, platform::Shown(rule->captionFor(state.*field)));
        }
        // Clearing the result only empties the box; the typed values and other state stay as they
        // were.
        if (clearedResult) {
            clearedResult->clear();
        }
        // inputBox is set only for scale bindings, so the cross-frame deselection runs only on
        // scale arrays.
        if (inputBox) {
            KeepOnlyScale(options, index);
            // The focus goes where the user types next.
            (options.isSelected(kCustomScaleIndex) ? customBox : inputBox)->setFocus();
        }
    });
}

// Convert reads the page's texts, runs the page's arithmetic, writes the
// texts back and moves the focus.
void ConnectConvert(platform::Window& form1, Globals& state, const ConvertBinding& binding) {
    // PageTexts is built once here and copied into the handler, so a misspelt control name fails
    // at wiring time rather than on a click.
    const PageTexts controls(form1, binding.texts);
    QWidget* focusAfter = binding.focusAfter.empty() ? nullptr : form1.control(binding.focusAfter);
    QObject::connect(
        form1.button(binding.button), &QPushButton::clicked,
        [&state, controls, focusAfter, convert = binding.convert, copy = binding.copiesChoice] {
            // The choice is copied before the conversion, so convert already sees the copied
            // value.
            if (copy.from) {
                state.*copy.to = state.*copy.from;
            }
            // The arithmetic rewrites the texts in place; write then changes only the boxes whose
            // text differs.
            std::vector<std::string> texts = controls.read();
            convert(state, texts);
            controls.write(texts);
            if (focusAfter) {
                focusAfter->setFocus();
            }
        });
}

}  // namespace

void ConnectPage(platform::Window& form1, Globals& state, const PageDescriptor& page) {
    for (const OptionBinding& binding : page.options) {
        ConnectOptions(form1, state, binding);
    }
    ConnectConvert(form1, state, page.convert);
    // Enter calls click, which emits clicked and so runs the handler connected above.
    QPushButton* convertButton = form1.button(page.convert.button);
    for (const std::string_view box : page.convertOnEnter) {
        QObject::connect(form1.textBox(box), &QLineEdit::returnPressed, convertButton,
                         &QPushButton::click);
    }
}
