#include "pages/weight_page.h"

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "pages/arithmetic/weight.h"
#include "pages/convert_action.h"
#include "platform/qt_text.h"

namespace {

using Boxes = WeightBoxes;

constexpr std::array<BoxText<Boxes>, 3> kTexts{{
    {"LargeMass", &Boxes::LargeMass},
    {"SmallMass", &Boxes::SmallMass},
    {"OutputValue6", &Boxes::OutputValue6},
}};

constexpr int kPageIndex = 5;

}  // namespace

void ConnectWeightPage(platform::Window& form1, Globals& state) {
    QLineEdit* result = form1.textBox("OutputValue6");
    QLabel* largeUnit = form1.label("PoundsKilograms");
    QLabel* smallUnit = form1.label("OuncesGrams");
    QLabel* note = form1.label("NearestMass");
    form1.options("Mass").onClick([&state, result, largeUnit, smallUnit, note](int index) {
        // The typed numbers stay and are read in the new units at the next Convert.
        result->clear();
        state.MassChoice = static_cast<Globals::Choice>(index);
        const WeightLabels labels = WeightLabelsFor(state.MassChoice);
        largeUnit->setText(platform::ToQString(labels.PoundsKilograms));
        smallUnit->setText(platform::ToQString(labels.OuncesGrams));
        note->setText(platform::ToQString(labels.NearestMass));
    });
    ConnectConvertAction(form1, state,
                         ConvertAction<Boxes>{"BtnConvert6", kTexts, &ConvertWeight, kPageIndex});
}
