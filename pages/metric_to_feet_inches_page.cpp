#include "pages/metric_to_feet_inches_page.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string_view>

#include "pages/arithmetic/metric_to_feet_inches.h"
#include "platform/qt_text.h"

namespace {

struct ChoiceArray {
    std::string_view array;
    Globals::Choice Globals::*field;
};

// A click only records the choice; the result shown stays until Convert.
constexpr std::array<ChoiceArray, 3> kChoiceArrays{{
    {"ConvertFrom", &Globals::ConvertFromChoice},
    {"ConvertTo", &Globals::ConvertToChoice},
    {"FeetInches", &Globals::FeetInchesChoice},
}};

constexpr int kPageIndex = 0;

void Convert(platform::Window& form1, Globals& state) {
    QLineEdit* input = form1.textBox("InputValue");
    QLineEdit* output = form1.textBox("OutputValue");
    MetricToFeetInchesBoxes boxes{platform::ToStdString(input->text()),
                                  platform::ToStdString(output->text())};
    ConvertMetricToFeetInches(state, boxes);
    input->setText(platform::ToQString(boxes.InputValue));
    output->setText(platform::ToQString(boxes.OutputValue));
    // The next key press can clear the entry.
    form1.buttons("BtnClear").member(kPageIndex)->setFocus();
}

}  // namespace

void ConnectMetricToFeetInchesPage(platform::Window& form1, Globals& state) {
    for (const ChoiceArray& choice : kChoiceArrays) {
        form1.options(choice.array).onClick([&state, field = choice.field](int index) {
            state.*field = static_cast<Globals::Choice>(index);
        });
    }
    QObject::connect(form1.button("BtnConvert"), &QPushButton::clicked,
                     [&form1, &state] { Convert(form1, state); });
}
