/*
 * Builds the scale speed window from its layout and answers one of three questions from the texts
 * and options typed or chosen. Picking a question enables only the inputs it reads and clears the
 * old result. The scale meaning line follows every edit of the scale box. Compute gathers
 * everything into a SpeedForm and shows what AnswerSpeedForm makes of it.
 */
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
#include "tools/speed/speed_question.h"

namespace tool_windows {
namespace {

// The option indexes are taken to be the SpeedQuestion values, so only Wanted and Table are
// checked; anything else, including no selection, means Measured.
SpeedQuestion Asked(const platform::OptionArray& questions) {
    for (const SpeedQuestion question : {SpeedQuestion::Wanted, SpeedQuestion::Table}) {
        if (questions.isSelected(static_cast<int>(question))) {
            return question;
        }
    }
    return SpeedQuestion::Measured;
}

}  // namespace

SpeedWindow::SpeedWindow() : window_(SpeedLayout()) {
    FillScaleChoices(*window_.dropDownList("cboScale"));
    connectControls();
    // Measured matches option 0, the one the layout selects at start.
    askedFor(SpeedQuestion::Measured);
}

void SpeedWindow::show() {
    window_.show();
    window_.textBox("txtDistance")->setFocus();
}

void SpeedWindow::connectControls() {
    window_.options("optQuestion").onClick([this](int question) {
        askedFor(static_cast<SpeedQuestion>(question));
    });
    QComboBox* scale = window_.dropDownList("cboScale");
    // The box is captured so each edit rereads it and rewords the meaning line.
    QObject::connect(scale, &QComboBox::editTextChanged, &connections_, [this, scale] {
        platform::SetLabelCaption(window_.label("lblScaleMeaning"),
                                  ReadScaleChoice(*scale).meaning);
    });
    // The box was filled before this handler was connected, so the first caption is set here by
    // hand.
    platform::SetLabelCaption(window_.label("lblScaleMeaning"), ReadScaleChoice(*scale).meaning);
    QObject::connect(window_.button("cmdCompute"), &QPushButton::clicked, &connections_,
                     [this] { compute(); });
    QObject::connect(window_.button("cmdClose"), &QPushButton::clicked, &connections_,
                     [this] { window_.hide(); });
}

// Only what the question reads can be typed or chosen.
void SpeedWindow::askedFor(SpeedQuestion question) {
    const SpeedQuestionReads reads = ReadsOf(question);
    window_.textBox("txtSeconds")->setEnabled(reads.seconds);
    window_.label("lblSeconds")->setEnabled(reads.seconds);
    window_.textBox("txtSpeed")->setEnabled(reads.speed);
    window_.label("lblSpeed")->setEnabled(reads.speed);
    window_.control("fraSpeedUnit")->setEnabled(reads.speedUnit);
    // The result is cleared because an answer to the previous question no longer fits.
    static_cast<QPlainTextEdit*>(window_.control("txtResult"))->clear();
}

void SpeedWindow::compute() {
    const std::string scale =
        platform::ToStdString(window_.dropDownList("cboScale")->currentText());
    const std::string distance = platform::ToStdString(window_.textBox("txtDistance")->text());
    const std::string seconds = platform::ToStdString(window_.textBox("txtSeconds")->text());
    const std::string speed = platform::ToStdString(window_.textBox("txtSpeed")->text());
    // kFeet is the starting unit, and the loop below replaces it with the selected one; with none
    // selected, feet stays.
    SpeedForm form{Asked(window_.options("optQuestion")),
                   scale,
                   distance,
                   kFeet,
                   seconds,
                   speed,
                   window_.options("optSpeedUnit").isSelected(1) ? SpeedUnit::Kmh : SpeedUnit::Mph};
    // Each selected index overwrites the unit, so with several selected the last one wins.
    for (std::size_t unit = 0; unit < kDistanceUnits.size(); ++unit) {
        if (window_.options("optUnit").isSelected(static_cast<int>(unit))) {
            form.distanceUnit = unit;
        }
    }
    static_cast<QPlainTextEdit*>(window_.control("txtResult"))
        ->setPlainText(platform::ToQString(AnswerSpeedForm(form)));
}

}  // namespace tool_windows
