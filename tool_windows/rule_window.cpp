/*
 * Rebuilds the rule sheet from the scale box and the three option groups on every edit or click,
 * keeps it in sheet_, shows it in a SheetView laid over the sheet area, and enables Save and Print
 * only while there is a sheet. Saving writes SVG directly and gets PDF from the output module,
 * which is asked for only when it is needed; printing asks the same module. Each problem comes
 * back as text and is shown through the program's message service. The handlers hang on
 * connections_, so they end with the window.
 */
#include "tool_windows/rule_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <string>

#include "platform/label_caption.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "tool_windows/rule_layout.h"
#include "tool_windows/scale_choice.h"
#include "tool_windows/sheet_view.h"
#include "tools/figures/svg_file.h"
#include "tools/rule/rule_form.h"

namespace tool_windows {
namespace {

const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString kSvgFilter = QStringLiteral("SVG drawing (*.svg)");

const QString kNoOutput =
    QStringLiteral("The program's printing and PDF module could not be loaded.");

// The file's contents in the format its name ends in, or the problem.
std::optional<std::string> SheetFileContents(const RuleSheet& sheet, const QString& path,
                                             SheetOutputEntry loadOutput, QString& problem) {
    // The ending is compared in lower case, so "Rule.SVG" is written as SVG; a name with no ending
    // gives an empty suffix and is refused.
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("svg")) {
        return SheetSvg(sheet);
    }
    if (ending != QLatin1String("pdf")) {
        problem = QStringLiteral("The file name must end in .pdf or .svg.");
        return std::nullopt;
    }
    // The module is asked for only on this path, so SVG files can still be saved when it cannot be
    // loaded.
    const SheetOutput* output = loadOutput();
    if (!output) {
        problem = kNoOutput;
        return std::nullopt;
    }
    std::optional<std::string> pdf = output->pdf(sheet);
    if (!pdf) {
        problem = QStringLiteral("The PDF document could not be made.");
    }
    return pdf;
}

// The Index chosen in a group of two options.
int SecondChosen(const platform::OptionArray& options) {
    // A group with neither option selected counts as index 0.
    return options.isSelected(1) ? 1 : 0;
}

}  // namespace

// The scale box is filled before the handlers are connected, so setting its start text does not
// run layOut; layOut is then called once, by hand, to show the first sheet. The view is sized to
// the sheet area once, here.
RuleWindow::RuleWindow(SheetOutputEntry output) : output_(output), window_(RuleLayout()) {
    QWidget* area = window_.control(kSheetArea);
    view_ = new SheetView(area);
    view_->setGeometry(area->rect());
    FillScaleChoices(*window_.dropDownList("cboScale"));
    connectControls();
    layOut();
}

RuleWindow::~RuleWindow() = default;

void RuleWindow::show() {
    window_.show();
    window_.dropDownList("cboScale")->setFocus();
}

void RuleWindow::connectControls() {
    // The edit text changes both when a scale is typed and when one is picked from the list.
    QObject::connect(window_.dropDownList("cboScale"), &QComboBox::editTextChanged, &connections_,
                     [this] { layOut(); });
    for (const char* choice : {"optUnits", "optPaper", "optOrientation"}) {
        // The clicked index is ignored: layOut reads all three groups afresh.
        window_.options(choice).onClick([this](int) { layOut(); });
    }
    QObject::connect(window_.button("cmdSave"), &QPushButton::clicked, &connections_,
                     [this] { chooseFileAndSave(); });
    QObject::connect(window_.button("cmdPrint"), &QPushButton::clicked, &connections_,
                     [this] { choosePrinterAndPrint(); });
    QObject::connect(window_.button("cmdClose"), &QPushButton::clicked, &connections_,
                     [this] { window_.hide(); });
}

void RuleWindow::layOut() {
    const std::string scale =
        platform::ToStdString(window_.dropDownList("cboScale")->currentText());
    // SheetOfForm gives the line that says what the scale means, and the sheet, or none while the
    // scale names none.
    RuleFormSheet shown = SheetOfForm({scale, SecondChosen(window_.options("optUnits")),
                                       SecondChosen(window_.options("optPaper")),
                                       SecondChosen(window_.options("optOrientation"))});
    platform::SetLabelCaption(window_.label("lblScaleMeaning"), platform::ToQString(shown.meaning));
    sheet_ = std::move(shown.sheet);
    // With no sheet, the view is given a default-made one.
    view_->setSheet(sheet_.value_or(RuleSheet{}));
    window_.button("cmdSave")->setEnabled(sheet_.has_value());
    window_.button("cmdPrint")->setEnabled(sheet_.has_value());
}

QString RuleWindow::saveTo(const QString& path) const {
    if (!sheet_) {
        return QStringLiteral("There is no sheet to save: choose a scale first.");
    }
    QString problem;
    const std::optional<std::string> contents = SheetFileContents(*sheet_, path, output_, problem);
    if (!contents) {
        return problem;
    }
    // The old file stays whole until the new one is written completely.
    QSaveFile file(path);
    // A short write counts as a failure, and commit is reached only after the whole contents have
    // been written.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(contents->data(), static_cast<qint64>(contents->size())) !=
            static_cast<qint64>(contents->size()) ||
        !file.commit()) {
        return QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
    }
    // An empty string means the file was written.
    return {};
}

void RuleWindow::chooseFileAndSave() {
    QFileDialog dialog(window_.widget(), QStringLiteral("Save Scale Rule"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kPdfFilter, kSvgFilter});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("scale-rule.pdf"));
    // Changing the filter changes the ending added to a name typed without one: "rule" becomes
    // "rule.svg" under the SVG filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg")
                                                                      : QStringLiteral("pdf"));
                     });
    // A cancelled dialog or an empty choice saves nothing and says nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    if (const QString problem = saveTo(dialog.selectedFiles().constFirst()); !problem.isEmpty()) {
        tell(problem);
    }
}

void RuleWindow::choosePrinterAndPrint() {
    // Print is disabled while there is no sheet; this check also covers a call made anyway.
    if (!sheet_) {
        return;
    }
    const SheetOutput* output = output_();
    const QString problem = output ? output->printWithDialog(*sheet_, window_.widget()) : kNoOutput;
    if (!problem.isEmpty()) {
        tell(problem);
    }
}

void RuleWindow::tell(const QString& text) {
    platform::ProgramServices().showMessage(platform::ToStdString(text));
}

}  // namespace tool_windows
