/*
 * Wires one scale option array: a click stores its index in the chosen Globals field, deselects
 * every other index up to kCustomScaleIndex, and puts the focus in the custom ratio box when the
 * custom scale is selected, else in the input box.
 */
#include "pages/scale_options.h"

#include <QLineEdit>

#include "engine/scale_tables.h"

void ConnectScaleOptions(platform::Window& form1, Globals& state, const ScaleOptions& scale) {
    platform::OptionArray& options = form1.options(scale.array);
    QLineEdit* customBox = form1.textBox(scale.customBox);
    QLineEdit* inputBox = form1.textBox(scale.inputBox);
    options.onClick([&options, &state, field = scale.field, customBox, inputBox](int index) {
        state.*field = static_cast<Globals::Choice>(index);
        // Each family frame keeps only its own options exclusive.
        for (int other = 0; other <= kCustomScaleIndex; ++other) {
            if (other != index) {
                options.deselect(other);
            }
        }
        (options.isSelected(kCustomScaleIndex) ? customBox : inputBox)->setFocus();
    });
}
