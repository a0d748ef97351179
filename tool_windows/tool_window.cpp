/*
 * Builds one tool's window from its ToolDescription and runs the tool's answer function whenever
 * the controls ask for it. form() reads the selected question, the field texts and the chosen
 * options into a ToolForm. enableWhatIsRead, answer and every handler go through form(). answer
 * writes the result lines into the result box and passes the figure to showFigure, which keeps it
 * in figure_ and enables Save and Print to match. Saving picks SVG or PDF by the file name's
 * ending. PDF output and printing call the sheet output entry, and only at that moment.
 */
#include "tool_windows/tool_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <string>

#include "language/translation.h"
#include "platform/label_caption.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "tool_windows/figure_view.h"
#include "tool_windows/scale_choice.h"
#include "tools/figures/svg_file.h"

namespace tool_windows {
namespace {

// Both filters are translated by Shown when the dialog is built. chooseFileAndSave compares the
// selected filter with the translated SVG filter to choose the default suffix.
constexpr std::string_view kPdfFilter = N_("PDF document (*.pdf)");
constexpr std::string_view kSvgFilter = N_("SVG drawing (*.svg)");

// Saving as PDF and printing share this message; each shows it when the output entry gives null.
constexpr std::string_view kNoOutput =
    N_("The program's printing and PDF module could not be loaded.");

// The file's contents in the format its name ends in, or the problem.
std::optional<std::string> FigureFileContents(const Figure& figure, bool paper, const QString& path,
                                              SheetOutputEntry loadOutput, QString& problem) {
    // suffix() is the text after the last dot, lowered so that "Plan.SVG" counts as SVG. Any
    // figure, paper or not, can be written as SVG.
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("svg")) {
        return SheetSvg(figure);
    }
    // A figure that is not paper can only be SVG, while a paper figure can also be PDF. For
    // example, "plan.png" on a paper figure gets the ".pdf or .svg" message.
    if (!paper || ending != QLatin1String("pdf")) {
        problem = platform::Shown(paper ? N_("The file name must end in .pdf or .svg.")
                                        : N_("The file name must end in .svg."));
        return std::nullopt;
    }
    // The entry is called only once the name is known to end in .pdf, so an SVG save never loads
    // the printing module.
    const SheetOutput* output = loadOutput();
    if (!output) {
        problem = platform::Shown(kNoOutput);
        return std::nullopt;
    }
    // A null PDF leaves the problem set and is returned as nullopt.
    std::optional<std::string> pdf = output->pdf(figure);
    if (!pdf) {
        problem = platform::Shown(N_("The PDF document could not be made."));
    }
    return pdf;
}

// A tool with no figure is never paper, so Print is neither connected nor enabled for it.
bool IsPaper(const ToolDescription& tool) {
    return tool.figure != nullptr && tool.figure->paper;
}

}  // namespace

// window_ is built from rows_.spec(), which needs rows_ to exist first; the members are declared
// in that order, so the order holds.
ToolWindow::ToolWindow(const ToolDescription& tool, SheetOutputEntry output)
    : tool_(tool), output_(output), rows_(tool), window_(rows_.spec()) {
    // Scale fields are drop-down lists filled with the scale choices starting at field.start.
    // Every other field is a text box given its start text.
    for (const ToolField& field : tool_.fields) {
        if (field.kind == FieldKind::Scale) {
            FillScaleChoices(*window_.dropDownList(field.control), field.start);
        } else {
            window_.textBox(field.control)->setText(platform::ToQString(field.start));
        }
    }
    // view_ becomes a child of the figure area, so Qt deletes it with the area. The margin-free
    // layout lets the view fill that area.
    if (tool_.figure != nullptr) {
        QWidget* area = window_.control(kFigureArea);
        view_ = new FigureView(platform::Shown(tool_.figure->spoken), area);
        auto* holder = new QVBoxLayout(area);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(view_);
    }
    // The handlers are connected first. Enabling and meanings are then worked out from the start
    // values. A tool that answers as typed answers at once; any other starts with no figure, which
    // leaves Save and Print disabled.
    connectControls();
    enableWhatIsRead();
    showMeanings();
    if (tool_.answering == Answering::AsTyped) {
        answer();
    } else {
        showFigure(std::nullopt);
    }
}

ToolWindow::~ToolWindow() = default;

// front() needs the tool to have at least one field; focus goes to the first one.
void ToolWindow::show() {
    window_.show();
    window_.control(tool_.fields.front().control)->setFocus();
}

// The question choice exists only when there is more than one question. With a single question the
// form keeps what StartForm put in it.
ToolForm ToolWindow::form() {
    ToolForm form = StartForm(tool_);
    if (tool_.questions.size() > 1) {
        platform::OptionArray& questions = window_.options(kQuestionChoice);
        for (std::size_t question = 0; question < tool_.questions.size(); ++question) {
            if (questions.isSelected(static_cast<int>(question))) {
                form.ask(question);
            }
        }
    }
    // Each text is stored under its control's name, which the tool's answer function reads back
    // with form.text. A scale's text is whatever the drop-down currently shows, so a typed scale
    // counts too.
    for (const ToolField& field : tool_.fields) {
        const QString text = field.kind == FieldKind::Scale
                                 ? window_.dropDownList(field.control)->currentText()
                                 : window_.textBox(field.control)->text();
        form.setText(field.control, ReadDecimalMark(platform::ToStdString(text)));
    }
    // Every selected option index is stored under the choice's control name, for form.choice in
    // the answer function.
    for (const ToolChoice& choice : tool_.choices) {
        platform::OptionArray& options = window_.options(choice.control);
        for (int index = 0; index < static_cast<int>(choice.captions.size()); ++index) {
            if (options.isSelected(index)) {
                form.choose(choice.control, index);
            }
        }
    }
    return form;
}

// Every handler uses connections_ as its context object, so Qt disconnects them all when
// connections_ ends with this window.
void ToolWindow::connectControls() {
    const bool asTyped = tool_.answering == Answering::AsTyped;
    if (tool_.questions.size() > 1) {
        // A new question changes what is read, so enabling is redone first. A tool that answers on
        // request clears its old result instead of answering, since that result belonged to
        // another question.
        window_.options(kQuestionChoice).onClick([this, asTyped](int) {
            enableWhatIsRead();
            if (asTyped) {
                answer();
            } else if (!tool_.result.empty()) {
                static_cast<QPlainTextEdit*>(window_.control(kResultBox))->clear();
            }
        });
    }
    for (const ToolChoice& choice : tool_.choices) {
        window_.options(choice.control).onClick([this, asTyped](int) {
            enableWhatIsRead();
            if (asTyped) {
                answer();
            }
        });
    }
    // A scale edit always refreshes its meaning label and answers only in the as-typed mode. Text
    // fields get a handler only in that mode, and textEdited fires for the user's edits, not for
    // the setText in the constructor.
    for (const ToolField& field : tool_.fields) {
        if (field.kind == FieldKind::Scale) {
            QObject::connect(window_.dropDownList(field.control), &QComboBox::editTextChanged,
                             &connections_, [this, asTyped] {
                                 showMeanings();
                                 if (asTyped) {
                                     answer();
                                 }
                             });
        } else if (asTyped) {
            QObject::connect(window_.textBox(field.control), &QLineEdit::textEdited, &connections_,
                             [this] { answer(); });
        }
    }
    // A tool that answers on request answers only when Compute is clicked.
    if (!asTyped) {
        QObject::connect(window_.button(kComputeButton), &QPushButton::clicked, &connections_,
                         [this] { answer(); });
    }
    if (tool_.figure != nullptr) {
        QObject::connect(window_.button(kSaveButton), &QPushButton::clicked, &connections_,
                         [this] { chooseFileAndSave(); });
    }
    if (IsPaper(tool_)) {
        QObject::connect(window_.button(kPrintButton), &QPushButton::clicked, &connections_,
                         [this] { choosePrinterAndPrint(); });
    }
    // Close only hides the window, so ToolWindows can show it again with its values kept.
    QObject::connect(window_.button(kCloseButton), &QPushButton::clicked, &connections_,
                     [this] { window_.hide(); });
}

// Only what the question reads can be typed or chosen.
void ToolWindow::enableWhatIsRead() {
    // Reads decides, for the question selected in this form, whether each control is read. A
    // field's label follows its control, and a choice's whole frame follows the choice.
    const ToolForm asked = form();
    for (const ToolField& field : tool_.fields) {
        const bool read = Reads(tool_, asked, field.control);
        window_.control(field.control)->setEnabled(read);
        window_.label(LabelOf(field))->setEnabled(read);
    }
    for (const ToolChoice& choice : tool_.choices) {
        window_.control(FrameOf(choice.control))->setEnabled(Reads(tool_, asked, choice.control));
    }
}

// Each scale's meaning label shows ReadScaleChoice's reading of the drop-down text. This runs at
// start and on every scale edit.
void ToolWindow::showMeanings() {
    for (const ToolField& field : tool_.fields) {
        if (field.kind == FieldKind::Scale) {
            platform::SetLabelCaption(
                window_.label(MeaningOf(field)),
                ReadScaleChoice(*window_.dropDownList(field.control)).meaning);
        }
    }
}

// The problem, if any, comes first, followed by each line on a line of its own; for example, no
// problem and the lines "a" and "b" show as "a\nb". A tool with no result box only gets its figure
// updated.
void ToolWindow::answer() {
    ToolAnswer answer = AnswerOf(tool_, form());
    if (!tool_.result.empty()) {
        std::string shown = answer.problem;
        for (const std::string& line : answer.lines) {
            shown.append(shown.empty() ? "" : "\n").append(line);
        }
        static_cast<QPlainTextEdit*>(window_.control(kResultBox))
            ->setPlainText(platform::ToQString(shown));
    }
    showFigure(std::move(answer.figure));
}

// This does nothing for a tool without a figure. nullopt shows an empty Figure and disables Save,
// and also Print for a paper tool.
void ToolWindow::showFigure(std::optional<Figure> figure) {
    if (tool_.figure == nullptr) {
        return;
    }
    figure_ = std::move(figure);
    view_->setFigure(figure_.value_or(Figure{}));
    window_.button(kSaveButton)->setEnabled(figure_.has_value());
    if (IsPaper(tool_)) {
        window_.button(kPrintButton)->setEnabled(figure_.has_value());
    }
}

// Nothing is written when there is no figure or when the name's ending is refused.
QString ToolWindow::saveTo(const QString& path) const {
    if (!figure_) {
        return platform::Shown(N_("There is nothing to save yet."));
    }
    QString problem;
    const std::optional<std::string> contents =
        FigureFileContents(*figure_, IsPaper(tool_), path, output_, problem);
    if (!contents) {
        return problem;
    }
    // The old file stays whole until the new one is written completely.
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all leave the old file as it was. The
    // message carries QSaveFile's error string.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(contents->data(), static_cast<qint64>(contents->size())) !=
            static_cast<qint64>(contents->size()) ||
        !file.commit()) {
        return platform::Shown(N_("Could not write %1: %2")).arg(path, file.errorString());
    }
    return {};
}

void ToolWindow::chooseFileAndSave() {
    const bool paper = IsPaper(tool_);
    QFileDialog dialog(window_.widget(),
                       platform::Shown(N_("Save %1")).arg(platform::Shown(tool_.caption)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A paper figure offers PDF first and defaults to it; any other figure offers only SVG.
    const QString pdfFilter = platform::Shown(kPdfFilter);
    const QString svgFilter = platform::Shown(kSvgFilter);
    dialog.setNameFilters(paper ? QStringList{pdfFilter, svgFilter} : QStringList{svgFilter});
    const QString ending = paper ? QStringLiteral("pdf") : QStringLiteral("svg");
    dialog.setDefaultSuffix(ending);
    // The suggested name is the figure's file name plus the default ending.
    dialog.selectFile(platform::ToQString(tool_.figure->fileName) + QLatin1Char('.') + ending);
    // Changing the filter changes the suffix added to a name typed without one, and any filter but
    // SVG means PDF. The dialog captured by reference outlives the handler, because both end when
    // this function returns.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, svgFilter](const QString& filter) {
                         dialog.setDefaultSuffix(filter == svgFilter ? QStringLiteral("svg")
                                                                     : QStringLiteral("pdf"));
                     });
    // Cancelling does nothing. A problem reported by saveTo is shown as a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    if (const QString problem = saveTo(dialog.selectedFiles().constFirst()); !problem.isEmpty()) {
        platform::ProgramServices().showMessage(platform::ToStdString(problem));
    }
}

// The output entry is called here on each print. A null output or a failed print is reported with
// a message.
void ToolWindow::choosePrinterAndPrint() {
    if (!figure_) {
        return;
    }
    const SheetOutput* output = output_();
    if (!output) {
        platform::ProgramServices().showMessage(kNoOutput);
        return;
    }
    const QString title = platform::Shown(N_("Print %1")).arg(platform::Shown(tool_.caption));
    if (!output->printWithDialog(*figure_, title, window_.widget())) {
        platform::ProgramServices().showMessage(N_("The sheet could not be printed."));
    }
}

}  // namespace tool_windows
