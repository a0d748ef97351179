/*
 * Wires option arrays so that a click stores the clicked Index in a Globals choice field, and can
 * also update a note label.
 */
#include "pages/choice_options.h"

#include <QLabel>

#include "pages/arithmetic/rounding_notes.h"
#include "platform/qt_text.h"

void RecordChoices(platform::Window& form1, Globals& state, std::string_view array,
                   ChoiceField field) {
    form1.options(array).onClick(
        [&state, field](int index) { state.*field = static_cast<Globals::Choice>(index); });
}

void RecordChoicesWithRoundingNote(platform::Window& form1, Globals& state, std::string_view array,
                                   ChoiceField field, std::string_view noteLabel) {
    // The label is looked up once, while wiring. The handler keeps its pointer and holds state by
    // reference.
    QLabel* note = form1.label(noteLabel);
    form1.options(array).onClick([&state, field, note](int index) {
        state.*field = static_cast<Globals::Choice>(index);
        note->setText(platform::ToQString(RoundingNoteFor(state.*field)));
    });
}
