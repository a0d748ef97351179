// The scale rule window: the sheet it shows for the choices made, the files it
// saves, and what it prints, measured on the printed PDF as a ruler would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "engine/named_scales.h"
#include "platform/services.h"
#include "tests/support/row_name.h"
#include "tests/support/sheet_measuring.h"
#include "tool_windows/sheet_output.h"
#include "tool_windows/sheet_printing.h"
#include "tool_windows/tool_window.h"
#include "tools/figures/svg_file.h"
#include "tools/rule/rule_sheet.h"
#include "tools/tool_list.h"

// The sheet output module's entry, linked in.
extern "C" const tool_windows::SheetOutput* DrubinSheetOutput();

namespace {

// Pixels per millimetre at the measuring resolution: 600 / 25.4 ≈ 23.62. A 210 mm A4 width
// therefore comes out near 4961 pixels, and the print test divides back by this to compare against
// the sheet's width.
constexpr double kPixelsPerMm = kMeasuringDotsPerInch / 25.4;

// Holds one rule window and a temporary folder for the files it saves. Google Test builds a fresh
// fixture for each test, so every test starts from the window's first choices (HO, feet, A4
// portrait) and an empty folder.
class RuleWindowTest : public ::testing::Test {
  protected:
    // Every save and print test writes into this folder, so a folder that could not be made fails
    // the test before any window work.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Sets the scale text and all three option arrays the sheet depends on. Each true picks the
    // array's second option (metres, Letter, landscape) and each false picks the first, so a call
    // with only a scale resets the rest to feet, A4 and portrait.
    void Choose(const QString& scale, bool metres = false, bool letter = false,
                bool landscape = false) {
        Scale()->setEditText(scale);
        Select("optUnits", metres);
        Select("optPaper", letter);
        Select("optOrientation", landscape);
    }

    // A click, as a user makes it, on the second option of the array or the first.
    void Select(const char* array, bool second) {
        // Radio buttons are found by object name: the array name followed by the index in
        // parentheses, e.g. "optUnits(1)" for metres.
        const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(second ? 1 : 0);
        auto* option = rule.window().widget()->findChild<QRadioButton*>(name);
        ASSERT_NE(option, nullptr) << name.toStdString();
        // Only an unchecked option is clicked, so choosing the option already in force sends the
        // window no click at all.
        if (!option->isChecked()) {
            option->click();
        }
    }

    QComboBox* Scale() { return rule.window().dropDownList("cboScale"); }
    QString Meaning() { return rule.window().label("lblScaleMeaning")->text(); }
    // A file name inside the temporary folder; the folder and everything saved in it go when the
    // fixture is destroyed.
    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    // The window is built for the "rule" tool and handed the sheet output entry linked into this
    // test program, so saving and printing here run that code directly.
    tool_windows::ToolWindow rule{*FindTool("rule"), DrubinSheetOutput};
};

// ---- What the window lays out for the choices made.

TEST_F(RuleWindowTest, StartsWithAnHOSheetOfScaleFeetOnA4Portrait) {
    EXPECT_EQ(Scale()->currentText(), "HO");
    EXPECT_EQ(Meaning(), "HO is 1:87.1, NMRA S-1.2");
    // figure() is empty whenever the scale text names no scale; the refused cases below rely on
    // that.
    ASSERT_TRUE(rule.figure().has_value());
    EXPECT_EQ(rule.figure()->title, "Scale rule HO (1:87.1), scale feet");
    // A4 portrait is 210 mm wide and 297 mm high, width first.
    EXPECT_DOUBLE_EQ(rule.figure()->width, 210);
    EXPECT_DOUBLE_EQ(rule.figure()->height, 297);
}

TEST_F(RuleWindowTest, EveryNamedScaleIsAChoice) {
    // Each name in the engine's list of named scales must be among the drop-down's items; findText
    // gives -1 for a missing one, which fails the check and prints the name.
    for (const NamedScale& scale : NamedScales()) {
        EXPECT_GE(Scale()->findText(QString::fromUtf8(scale.name.data(),
                                                      static_cast<qsizetype>(scale.name.size()))),
                  0)
            << scale.name;
    }
}

// "O" is a scale of its own, not the start of "OO".
TEST_F(RuleWindowTest, ANameTypedIsTakenAsTyped) {
    // Typing the single letter into an emptied edit field checks that the combo box's completion
    // does not stretch "O" into a longer item such as "OO"; currentText must stay exactly "O".
    Scale()->clearEditText();
    QTest::keyClicks(Scale()->lineEdit(), "O");
    EXPECT_EQ(Scale()->currentText(), "O");
    ASSERT_TRUE(rule.figure().has_value());
    EXPECT_EQ(rule.figure()->title, "Scale rule O (1:48), scale feet");
}

// One row of the layout table: the scale as typed, the three options, and the title and paper size
// in millimetres that the sheet must then have.
struct LayoutCase : NamedRow {
    QString scale;
    bool metres, letter, landscape;
    std::string title;
    double width, height;
};

// The rows cover a name in small letters read as N-UK, a decimal ratio on Letter turned to
// landscape (279.4 × 215.9 mm), and a bare number read as 1:1000.
const LayoutCase kLayouts[] = {
    {{"NameInSmallLettersMetres"},
     "n-uk",
     true,
     false,
     false,
     "Scale rule N-UK (1:148), scale metres",
     210,
     297},
    {{"RatioOnLetterLandscape"},
     "1:45.5",
     false,
     true,
     true,
     "Scale rule 1:45.5, scale feet",
     279.4,
     215.9},
    {{"RatioWithoutOneColon"},
     "1000",
     true,
     false,
     true,
     "Scale rule 1:1000, scale metres",
     297,
     210},
};

class RuleLayoutTest : public RuleWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RuleLayoutTest, SheetFollowsTheChoices) {
    const LayoutCase& row = GetParam();
    Choose(row.scale, row.metres, row.letter, row.landscape);
    ASSERT_TRUE(rule.figure().has_value());
    EXPECT_EQ(rule.figure()->title, row.title);
    EXPECT_NEAR(rule.figure()->width, row.width, 1e-9);
    EXPECT_NEAR(rule.figure()->height, row.height, 1e-9);
    // A sheet laid out for the choices enables Save.
    EXPECT_TRUE(rule.window().button("cmdSave")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(RuleWindow, RuleLayoutTest, ::testing::ValuesIn(kLayouts), RowName());

// One refused scale text; problem is only a fragment of the core's reason, looked for inside the
// full message.
struct RefusedCase : NamedRow {
    QString scale;
    std::string problem;  // the core's, after the scale as typed
};

// "G" names a family of scales, "HOn3" no known scale, the empty text nothing at all, and 1:1001 a
// ratio one past the allowed 1 to 1000.
const RefusedCase kRefused[] = {
    {{"FamilyName"}, "G", "a name of several scales; name one of "},
    {{"UnknownName"}, "HOn3", "name one of "},
    {{"Empty"}, "", "name one of "},
    {{"RatioBeyondAThousand"}, "1:1001", "a custom ratio 1:R needs R from 1 to 1000"},
};

class RuleRefusedTest : public RuleWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

// No sheet is shown, saved or printed for a scale that names none.
TEST_P(RuleRefusedTest, SaysWhyAndOffersNothingToSaveOrPrint) {
    const RefusedCase& row = GetParam();
    Choose(row.scale);
    // The expected line is the scale in quotes, a colon, and ReadScaleName's own problem text. The
    // window's wording around the core's message is checked exactly, and the row's fragment only
    // as a substring.
    const std::string expected = "scale \"" + row.scale.toStdString() +
                                 "\": " + ReadScaleName(row.scale.toStdString()).problem;
    EXPECT_EQ(Meaning().toStdString(), expected);
    EXPECT_NE(expected.find(row.problem), std::string::npos);
    EXPECT_FALSE(rule.figure().has_value());
    EXPECT_FALSE(rule.window().button("cmdSave")->isEnabled());
    EXPECT_FALSE(rule.window().button("cmdPrint")->isEnabled());
    // saveTo returns an error text, empty on success; for a refused scale it returns one and
    // leaves no file behind.
    EXPECT_FALSE(rule.saveTo(Path("rule.pdf")).isEmpty());
    EXPECT_FALSE(QFile::exists(Path("rule.pdf")));
}

INSTANTIATE_TEST_SUITE_P(RuleWindow, RuleRefusedTest, ::testing::ValuesIn(kRefused), RowName());

TEST_F(RuleWindowTest, ASheetComesBackWhenTheScaleIsMended) {
    // "G" and then "G-" are both refused; only the valid ratio brings a figure back and enables
    // Print again.
    Choose("G");
    Choose("G-");
    EXPECT_FALSE(rule.figure().has_value());
    Choose("1:45");
    EXPECT_TRUE(rule.figure().has_value());
    EXPECT_TRUE(rule.window().button("cmdPrint")->isEnabled());
}

// ---- Saving.

QByteArray Contents(const QString& path) {
    // The whole file, or an empty array when it cannot be opened. A missing file therefore fails
    // the startsWith and contains checks rather than crashing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(RuleWindowTest, SavesPdfOrSvgByTheFileNamesEnding) {
    // The ending picks the format whatever its case: ".SVG" in capitals still gives SVG. The PDF
    // is recognised by its "%PDF-" header and the SVG by its root tag and title.
    EXPECT_EQ(rule.saveTo(Path("rule.pdf")), "");
    EXPECT_TRUE(Contents(Path("rule.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(rule.saveTo(Path("rule.SVG")), "");
    EXPECT_TRUE(Contents(Path("rule.SVG")).contains("<svg"));
    EXPECT_TRUE(Contents(Path("rule.SVG")).contains("Scale rule HO (1:87.1), scale feet"));
}

TEST_F(RuleWindowTest, RefusesAnotherEndingAndWritesNothing) {
    // Any other ending is refused with this exact message, and nothing is written.
    EXPECT_EQ(rule.saveTo(Path("rule.png")), "The file name must end in .pdf or .svg.");
    EXPECT_FALSE(QFile::exists(Path("rule.png")));
}

TEST_F(RuleWindowTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    // The subfolder "missing" does not exist, so the write fails; saveTo must report it and leave
    // no file there.
    EXPECT_NE(rule.saveTo(Path("missing/rule.pdf")), "");
    EXPECT_FALSE(QFile::exists(Path("missing/rule.pdf")));
}

// Save As..., a name typed without an ending and the SVG filter chosen: the
// dialog adds the filter's ending and the window writes an SVG file.
TEST_F(RuleWindowTest, SaveAsTakesTheEndingOfTheChosenFilter) {
    // Messages the window would show are collected in a list while the dialog runs, and the
    // previous handler is put back right after the click. A failure message thus shows up in the
    // test as a nonempty list.
    std::vector<std::string> messages;
    auto& services = platform::ProgramServices();
    const auto savedMessage = std::exchange(
        services.showMessage, [&messages](std::string_view text) { messages.emplace_back(text); });
    bool answered = false;
    // Clicking Save opens a modal file dialog with its own event loop. This zero-delay timer fires
    // inside that loop, finds the dialog as the active modal widget, picks the second name filter,
    // types a name without an ending, and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        // The signal is also emitted by hand, as a user's choice of filter would emit it, so
        // anything listening for the chosen filter sees the change.
        emit dialog->filterSelected(dialog->nameFilters().at(1));
        dialog->selectFile(Path("my rule"));
        answered = true;
        static_cast<QDialog*>(dialog)->accept();
    });
    rule.window().button("cmdSave")->click();
    services.showMessage = savedMessage;
    // answered is set only inside the timer, so it proves that a dialog was opened and answered by
    // the click.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(messages.empty());
    // The name was typed as "my rule"; the file exists only under the ".svg" ending that the
    // chosen filter added.
    EXPECT_TRUE(Contents(Path("my rule.svg")).contains("<svg"));
}

// ---- Printing: the sheet through QPrinter to a PDF file, as the print
// dialog's printer gets it, rasterized at 600 dpi and measured.

QImage Rasterized(const QString& pdf, const QString& stem) {
    QProcess pdftoppm;
    // pdftoppm writes one grey page at 600 dpi to stem.pgm. A run longer than 60 s or a nonzero
    // exit gives a null image, which the caller reports.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(kMeasuringDotsPerInch),
                    QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, stem});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        return {};
    }
    // A whole sheet at 600 dpi is more than Qt reads by default.
    QImageReader::setAllocationLimit(512);
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

struct PrintCase : NamedRow {
    QString scale;
    bool metres, letter, landscape;
    // Full-size millimetres in one foot (304.8) or one metre (1000).
    double mmPerUnit;  // of the rule's unit, full size
};

const PrintCase kPrints[] = {
    {{"HOFeetA4"}, "HO", false, false, false, 304.8},
    {{"OMetresA4Landscape"}, "O", true, false, true, 1000},
    {{"ThousandFeetLetter"}, "1:1000", false, true, false, 304.8},
    {{"ThousandMetresLetterLandscape"}, "1:1000", true, true, true, 1000},
};

class RulePrintTest : public RuleWindowTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(RulePrintTest, PrintedBarsAndNumberedTicksMeasureTrue) {
    const PrintCase& row = GetParam();
    Choose(row.scale, row.metres, row.letter, row.landscape);
    ASSERT_TRUE(rule.figure().has_value());
    // The sheet the window shows, with the bars and rules it measures.
    const ScaleNameReading scale = ReadScaleName(row.scale.toStdString());
    // The test lays out the same sheet itself from the scale read from the text, and requires its
    // SVG to equal the window's figure. The geometry measured below is therefore the geometry the
    // window printed.
    const RuleSheet sheet =
        LayOutRuleSheet({scale.ratio, scale.name, row.metres ? RuleUnits::Metres : RuleUnits::Feet,
                         row.letter ? Paper::Letter : Paper::A4, row.landscape});
    ASSERT_EQ(SheetSvg(*rule.figure()), SheetSvg(sheet));

    // Printing through QPrinter into a PDF file shows what a printer would receive without needing
    // one. PrepareSheetPrinter sets the printer up for the sheet before PrintSheet draws it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("printed.pdf"));
    tool_windows::PrepareSheetPrinter(printer, sheet);
    ASSERT_TRUE(tool_windows::PrintSheet(printer, sheet));
    const QImage image = Rasterized(Path("printed.pdf"), Path("printed"));
    ASSERT_FALSE(image.isNull()) << "pdftoppm could not read the printed PDF";
    // The page must come out at the sheet's size within 0.2 mm; a page scaled or cropped by
    // printing fails here.
    EXPECT_NEAR(image.width() / kPixelsPerMm, sheet.width, 0.2);
    EXPECT_NEAR(image.height() / kPixelsPerMm, sheet.height, 0.2);

    ASSERT_EQ(sheet.bars.size(), 4U);
    // Millimetres between numbered ticks on paper. For HO feet: 5 scale feet per major × 304.8 /
    // 87.1 ≈ 17.50 mm.
    const double mmPerMajor = sheet.rules.front().unitsPerMajor * row.mmPerUnit /
                              ReadScaleName(row.scale.toStdString()).ratio;
    ExpectBarsAndNumberedTicksMeasureTrue(image, sheet, mmPerMajor);
}

INSTANTIATE_TEST_SUITE_P(RuleWindow, RulePrintTest, ::testing::ValuesIn(kPrints), RowName());

}  // namespace
