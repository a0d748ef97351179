#include "tool_windows/speed_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "platform/label_caption.h"
#include "platform/qt_text.h"
#include "tool_windows/scale_choice.h"
#include "tool_windows/speed_layout.h"
#include "tools/speed/scale_speed.h"

namespace tool_windows {
namespace {

enum Question { kMeasured = 0, kWanted = 1, kTable = 2 };

// The lines of an answer, or its problem.
QString Shown(const std::vector<std::string>& lines, const std::string& problem) {
    if (!problem.empty()) {
        return platform::ToQString(problem);
    }
    QStringList shown;
    for (const std::string& line : lines) {
        shown << platform::ToQString(line);
    }
    return shown.join(QLatin1Char('\n'));
}

}  // namespace

SpeedWindow::SpeedWindow() : window_(SpeedLayout()) {
    FillScaleChoices(*window_.dropDownList("cboScale"));
    connectControls();
    askedFor(kMeasured);
}

void SpeedWindow::show() {
    window_.show();
    window_.textBox("txtDistance")->setFocus();
}

void SpeedWindow::connectControls() {
    window_.options("optQuestion").onClick([this](int question) { askedFor(question); });
    QComboBox* scale = window_.dropDownList("cboScale");
    QObject::connect(scale, &QComboBox::editTextChanged, &connections_, [this, scale] {
        platform::SetLabelCaption(window_.label("lblScaleMeaning"),
                                  ReadScaleChoice(*scale).meaning);
    });
    platform::SetLabelCaption(window_.label("lblScaleMeaning"), ReadScaleChoice(*scale).meaning);
    QObject::connect(window_.button("cmdCompute"), &QPushButton::clicked, &connections_,
                     [this] { compute(); });
    QObject::connect(window_.button("cmdClose"), &QPushButton::clicked, &connections_,
                     [this] { window_.hide(); });
}

// Only what the question reads can be typed or chosen.
void SpeedWindow::askedFor(int question) {
    window_.textBox("txtSeconds")->setEnabled(question == kMeasured);
    window_.label("lblSeconds")->setEnabled(question == kMeasured);
    window_.textBox("txtSpeed")->setEnabled(question == kWanted);
    window_.label("lblSpeed")->setEnabled(question == kWanted);
    window_.control("fraSpeedUnit")->setEnabled(question != kMeasured);
    static_cast<QPlainTextEdit*>(window_.control("txtResult"))->clear();
}

void SpeedWindow::compute() {
    auto* result = static_cast<QPlainTextEdit*>(window_.control("txtResult"));
    const ScaleChoice scale = ReadScaleChoice(*window_.dropDownList("cboScale"));
    if (scale.reading.ratio <= 0) {
        result->setPlainText(scale.meaning);
        return;
    }
    const std::string distanceText = platform::ToStdString(window_.textBox("txtDistance")->text());
    ModelDistance distance;
    distance.text = distanceText;
    distance.ratio = scale.reading.ratio;
    for (std::size_t unit = 0; unit < kDistanceUnits.size(); ++unit) {
        if (window_.options("optUnit").isSelected(static_cast<int>(unit))) {
            distance.unit = unit;
        }
    }
    const SpeedUnit speedUnit =
        window_.options("optSpeedUnit").isSelected(1) ? SpeedUnit::Kmh : SpeedUnit::Mph;
    platform::OptionArray& questions = window_.options("optQuestion");
    if (questions.isSelected(kTable)) {
        const TimingTable table = TimingTableFor(distance, speedUnit);
        result->setPlainText(Shown(table.lines, table.problem));
        return;
    }
    const SpeedAnswer answer =
        questions.isSelected(kWanted)
            ? SecondsAtSpeed(distance, platform::ToStdString(window_.textBox("txtSpeed")->text()),
                             speedUnit)
            : MeasuredSpeed(distance, platform::ToStdString(window_.textBox("txtSeconds")->text()));
    result->setPlainText(Shown({answer.text}, answer.problem));
}

}  // namespace tool_windows
