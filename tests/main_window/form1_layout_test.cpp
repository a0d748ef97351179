/*
 * Checks the built Form1 without typing into it. For each named control it checks the widget
 * class, parent, caption and starting selection. It also checks tab captions and pages, menu
 * contents, tooltips, font sizes, spoken names and alignment, and that boxes and buttons fit
 * inside their containers. Most suites derive from BuiltForm1, which builds one Form1 with every
 * page made when a suite starts and destroys it when the suite ends; they are parameterized over
 * constant tables. Controls are found by objectName, so the names in the tables are what the
 * window must provide. The last suite clicks options and uses Form1Fixture instead.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "main_window/form1.h"
#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "platform/line_widget.h"
#include "platform/picture_widget.h"
#include "tests/main_window/form1_fixture.h"
#include "tools/tool_list.h"

namespace {

// Converts the tables' UTF-8 C strings to QString so they compare directly with Qt's texts and
// object names.
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// gtest names allow letters, digits and "_" only.
std::string TestName(const char* text) {
    // Works on a copy, so the table's string is left unchanged.
    std::string name(text);
    for (char& c : name) {
        // Casting to unsigned char keeps isalnum defined for bytes above 127. Each other byte
        // becomes '_', so for example "BtnClear(0)" becomes "BtnClear_0_" and "vsIndexTab1" stays
        // as it is.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// One Form1 for the read-only checks of this file, every page made.
class BuiltForm1 : public ::testing::Test {
  protected:
    // gtest calls this once per test suite. Each parameterized suite deriving from BuiltForm1
    // therefore gets a fresh Form1 in the shared static members, which the suite's teardown then
    // releases. The Globals object is created first because Form1 is constructed from a reference
    // to it.
    static void SetUpTestSuite() {
        state_ = std::make_unique<Globals>();
        form_ = std::make_unique<Form1>(*state_, nullptr);
        // Makes every page before any lookup, so tables for pages other than the first can find
        // their controls.
        MakeEveryPage(form_->window());
    }
    static void TearDownTestSuite() {
        // Resets in reverse order of creation, so the Form1 is gone before the Globals it was
        // built from.
        form_.reset();
        state_.reset();
    }

    static platform::Window& window() { return form_->window(); }
    // Returns the first descendant with that name, or nullptr. It is used where a name is already
    // known to be unique.
    static QWidget* Find(const char* name) {
        return form_->window().widget()->findChild<QWidget*>(Q(name));
    }
    // Returns every descendant with the name. ExpectControl can then require exactly one, which
    // catches a duplicated object name that Find would silently hide.
    static std::vector<QWidget*> All(const char* name) {
        const QList<QWidget*> found = form_->window().widget()->findChildren<QWidget*>(Q(name));
        return {found.begin(), found.end()};
    }

  private:
    // These statics are shared by all BuiltForm1 suites but hold an object only between a suite's
    // setup and teardown.
    static inline std::unique_ptr<Globals> state_;
    static inline std::unique_ptr<Form1> form_;
};

// ---- Every control: its kind, container, caption and starting selection.

enum class K {
    Frame,       // bordered, with a caption
    PlainFrame,  // borderless
    Label,
    TextBox,  // starts empty
    Button,
    Option,
    List,
    Picture,
    ShadowLine,
    HighlightLine,
};

// A single expected control. The caption is the text the check expects: the title for frames, the
// text for labels and buttons, and the starting text for boxes, which is empty. It is ignored for
// plain frames, lists, pictures and lines. selected is read only for options.
struct ControlRow {
    const char* name;
    K kind;
    const char* container;
    // Expected text, compared only for frames, labels, text boxes, buttons and options.
    const char* caption;
    // Expected starting checked state, compared only for options.
    bool selected;
};

// Page 0. The defaults checked here are cm for "From", inches for "To" and 1/8 inch. They sit in
// two arrays inside Frame2, with FeetInches set apart in the borderless Frame3.
const ControlRow kMetricToFeetInchesPage[] = {
    {"Label3", K::Label, "Frame4", "Convert this number", false},
    {"InputValue", K::TextBox, "Frame4", "", false},
    {"BtnClear(0)", K::Button, "Frame4", "Clear Number", false},
    {"Image2", K::Picture, "Frame4", "", false},
    {"Frame1", K::Frame, "Frame4", " From:", false},
    {"ConvertFrom(0)", K::Option, "Frame1", "meters", false},
    {"ConvertFrom(1)", K::Option, "Frame1", "cm", true},
    {"ConvertFrom(2)", K::Option, "Frame1", "mm", false},
    {"Frame2", K::Frame, "Frame4", "To:", false},
    {"Frame3", K::PlainFrame, "Frame2", "", false},
    {"FeetInches(0)", K::Option, "Frame3", "feet + inches", false},
    {"Label1", K::Label, "Frame3", "or", false},
    {"FeetInches(1)", K::Option, "Frame3", " inches", true},
    {"Label2", K::Label, "Frame2", "to nearest", false},
    {"ConvertTo(0)", K::Option, "Frame2", "1/2 inch", false},
    {"ConvertTo(1)", K::Option, "Frame2", "1/4 inch", false},
    {"ConvertTo(2)", K::Option, "Frame2", "1/8 inch", true},
    {"ConvertTo(3)", K::Option, "Frame2", "1/16 inch", false},
    {"ConvertTo(4)", K::Option, "Frame2", "1/32 inch", false},
    {"BtnConvert", K::Button, "Frame4", "Convert", false},
    {"OutputValue", K::TextBox, "Frame4", "", false},
    {"Image1", K::Picture, "Frame4", "", false},
    {"BtnExit(0)", K::Button, "Frame4", "Exit", false},
};

// Page 1. The fraction input is a list, not a box. The unit and rounding options each sit in their
// own borderless frame inside Frame7.
const ControlRow kFeetInchesToMetricPage[] = {
    {"Frame6", K::Frame, "Frame5", "Convert From:", false},
    {"InputFeet", K::TextBox, "Frame6", "", false},
    {"Label13", K::Label, "Frame6", "Feet", false},
    {"InputInches", K::TextBox, "Frame6", "", false},
    {"Label8", K::Label, "Frame6", "Inches", false},
    {"InputFraction", K::List, "Frame6", "", false},
    {"Label9", K::Label, "Frame6", "Fractional Inches", false},
    {"BtnClear(1)", K::Button, "Frame5", "Clear", false},
    {"Image4", K::Picture, "Frame5", "", false},
    {"Frame7", K::Frame, "Frame5", "To:", false},
    {"Frame8", K::PlainFrame, "Frame7", "", false},
    {"ConvertTo2(0)", K::Option, "Frame8", "meters", false},
    {"ConvertTo2(1)", K::Option, "Frame8", "cm", true},
    {"ConvertTo2(2)", K::Option, "Frame8", "mm", false},
    {"Label4", K::Label, "Frame7", "to nearest", false},
    {"Frame9", K::PlainFrame, "Frame7", "", false},
    {"RoundSelect(0)", K::Option, "Frame9", "whole number", false},
    {"RoundSelect(1)", K::Option, "Frame9", "two decimal places", true},
    {"RoundSelect(2)", K::Option, "Frame9", "four decimal places", false},
    {"BtnConvert2", K::Button, "Frame5", "Convert", false},
    {"OutputValue2", K::TextBox, "Frame5", "", false},
    {"Image3", K::Picture, "Frame5", "", false},
    {"BtnExit(1)", K::Button, "Frame5", "Exit", false},
};

// Page 2. Only the frames are listed here; their options are checked in kScaleGrids and
// kUnitAndGroupingColumns.
const ControlRow kFullSizeToScalePage[] = {
    {"Label5", K::Label, "Frame10", "Convert this number", false},
    {"Input3", K::TextBox, "Frame10", "", false},
    {"BtnClear(2)", K::Button, "Frame10", "Clear Number", false},
    {"Image5", K::Picture, "Frame10", "", false},
    {"Frame33", K::Frame, "Frame10", "From:", false},
    {"Frame13", K::Frame, "Frame10", "To this scale:", false},
    {"Frame11", K::Frame, "Frame10", "In:", false},
    {"BtnConvert3", K::Button, "Frame10", "Convert", false},
    {"Image6", K::Picture, "Frame10", "", false},
    {"OutputValue3", K::TextBox, "Frame10", "", false},
    {"NearestLength2", K::Label, "Frame10", "to nearest 1/32 inch", false},
    {"BtnExit(2)", K::Button, "Frame10", "Exit", false},
};

// Page 3, with the same layout as page 2 but with its own frame and control names.
const ControlRow kScaleToFullSizePage[] = {
    {"Label6", K::Label, "FrameExtra", "Convert this number", false},
    {"Input5", K::TextBox, "FrameExtra", "", false},
    {"BtnClear(3)", K::Button, "FrameExtra", "Clear Number", false},
    {"Image12", K::Picture, "FrameExtra", "", false},
    {"Frame32", K::Frame, "FrameExtra", "In:", false},
    {"Frame24", K::Frame, "FrameExtra", "From this scale:", false},
    {"Frame37", K::Frame, "FrameExtra", "To:", false},
    {"BtnConvert5", K::Button, "FrameExtra", "Convert", false},
    {"Image9", K::Picture, "FrameExtra", "", false},
    {"OutputValue5", K::TextBox, "FrameExtra", "", false},
    {"NearestLength", K::Label, "FrameExtra", "to nearest 1/32 inch", false},
    {"BtnExit(3)", K::Button, "FrameExtra", "Exit", false},
};

// Page 4. Every control except the frame itself sits in the borderless Frame19, not directly in
// the page frame.
const ControlRow kTemperaturePage[] = {
    {"Frame19", K::PlainFrame, "FrameExtra1", "", false},
    {"Label7", K::Label, "Frame19", "Convert this number", false},
    {"InputTemp", K::TextBox, "Frame19", "", false},
    {"BtnClear(4)", K::Button, "Frame19", "Clear Number", false},
    {"Frame20", K::Frame, "Frame19", "From", false},
    {"FromCorF(0)", K::Option, "Frame20", "Celsius to Fahrenheit", true},
    {"FromCorF(1)", K::Option, "Frame20", "Fahrenheit to Celsius", false},
    {"Image8", K::Picture, "Frame19", "", false},
    {"Label11", K::Label, "Frame19",
     "Note: Celsius is the standard metric unit of temperature. It has replaced - and is exactly "
     "equivalent to - the Centigrade designation",
     false},
    {"BtnConvert4", K::Button, "Frame19", "Convert", false},
    {"OutputValue4", K::TextBox, "Frame19", "", false},
    {"Label10", K::Label, "Frame19", "to nearest 0.1 degree", false},
    {"Image7", K::Picture, "Frame19", "", false},
    {"BtnExit(4)", K::Button, "Frame19", "Exit", false},
};

// Page 5. PoundsKilograms and OuncesGrams are labels whose text starts as pounds and ounces; a
// Mass click handler can relabel them.
const ControlRow kWeightPage[] = {
    {"Label12", K::Label, "Frame22", "Convert", false},
    {"LargeMass", K::TextBox, "Frame22", "", false},
    {"PoundsKilograms", K::Label, "Frame22", "Pounds", false},
    {"SmallMass", K::TextBox, "Frame22", "", false},
    {"OuncesGrams", K::Label, "Frame22", "Ounces", false},
    {"BtnClear(5)", K::Button, "Frame22", "Clear", false},
    {"Frame34", K::Frame, "Frame22", "From:", false},
    {"Mass(0)", K::Option, "Frame34", "Pounds/Ounces to Kilograms/Grams", true},
    {"Mass(1)", K::Option, "Frame34", "Kilograms/Grams to Pounds/Ounces", false},
    {"Image11", K::Picture, "Frame22", "", false},
    {"BtnConvert6", K::Button, "Frame22", "Convert", false},
    {"OutputValue6", K::TextBox, "Frame22", "", false},
    {"NearestMass", K::Label, "Frame22", "to nearest 0.1 gram", false},
    {"Image10", K::Picture, "Frame22", "", false},
    {"BtnExit(5)", K::Button, "Frame22", "Exit", false},
};

// Page 6. Image13 is listed here with Frame23 as its parent; a later test checks that Frame38
// covers it.
const ControlRow kScaleToScalePage[] = {
    {"Label14", K::Label, "Frame23", "Convert this number", false},
    {"Input6", K::TextBox, "Frame23", "", false},
    {"Frame56", K::Frame, "Frame23", "In:", false},
    {"BtnClear(6)", K::Button, "Frame23", "Clear", false},
    {"Frame38", K::Frame, "Frame23", "From this scale:", false},
    {"Image13", K::Picture, "Frame23", "", false},
    {"Frame47", K::Frame, "Frame23", "To this scale:", false},
    {"BtnConvert7", K::Button, "Frame23", "Convert", false},
    {"OutputValue7", K::TextBox, "Frame23", "", false},
    {"NearestScaleUnits", K::Label, "Frame23", "to nearest 1/32 inch", false},
    {"Image15", K::Picture, "Frame23", "", false},
    {"BtnExit(6)", K::Button, "Frame23", "Exit", false},
};

// Four grids: ToScale, FromScale, ConvertFromScale and ConvertToScale. Each has twelve options,
// indexes 0 to 10, grouped in family frames, with index 7 (1:22.5) selected at start. Index 11 is
// the "1:" option that sits beside the custom scale box. Options in one family share that family's
// frame, so they are exclusive only through their handlers.
const ControlRow kScaleGrids[] = {
    {"Frame12", K::Frame, "Frame13", "Z", false},
    {"ToScale(0)", K::Option, "Frame12", "1:220", false},
    {"Frame14", K::Frame, "Frame13", "N", false},
    {"ToScale(1)", K::Option, "Frame14", "1:160", false},
    {"Frame15", K::Frame, "Frame13", "HO", false},
    {"ToScale(2)", K::Option, "Frame15", "1:87.1", false},
    {"Frame21", K::Frame, "Frame13", "OO", false},
    {"ToScale(3)", K::Option, "Frame21", "1:76", false},
    {"Frame16", K::Frame, "Frame13", "S", false},
    {"ToScale(4)", K::Option, "Frame16", "1:64", false},
    {"Frame18", K::Frame, "Frame13", "O", false},
    {"ToScale(5)", K::Option, "Frame18", "1:48", false},
    {"Frame17", K::Frame, "Frame13", "Large", false},
    {"ToScale(6)", K::Option, "Frame17", "1:20.3", false},
    {"ToScale(7)", K::Option, "Frame17", "1:22.5", true},
    {"ToScale(8)", K::Option, "Frame17", "1:24", false},
    {"ToScale(9)", K::Option, "Frame17", "1:29", false},
    {"ToScale(10)", K::Option, "Frame17", "1:32", false},
    {"Frame35", K::Frame, "Frame13", "Custom", false},
    {"ToScale(11)", K::Option, "Frame35", "1:", false},
    {"CustomScale", K::TextBox, "Frame35", "", false},
    {"Frame31", K::Frame, "Frame24", "Z", false},
    {"FromScale(0)", K::Option, "Frame31", "1:220", false},
    {"Frame30", K::Frame, "Frame24", "N", false},
    {"FromScale(1)", K::Option, "Frame30", "1:160", false},
    {"Frame29", K::Frame, "Frame24", "HO", false},
    {"FromScale(2)", K::Option, "Frame29", "1:87.1", false},
    {"Frame25", K::Frame, "Frame24", "OO", false},
    {"FromScale(3)", K::Option, "Frame25", "1:76", false},
    {"Frame28", K::Frame, "Frame24", "S", false},
    {"FromScale(4)", K::Option, "Frame28", "1:64", false},
    {"Frame26", K::Frame, "Frame24", "O", false},
    {"FromScale(5)", K::Option, "Frame26", "1:48", false},
    {"Frame27", K::Frame, "Frame24", "Large", false},
    {"FromScale(6)", K::Option, "Frame27", "1:20.3", false},
    {"FromScale(7)", K::Option, "Frame27", "1:22.5", true},
    {"FromScale(8)", K::Option, "Frame27", "1:24", false},
    {"FromScale(9)", K::Option, "Frame27", "1:29", false},
    {"FromScale(10)", K::Option, "Frame27", "1:32", false},
    {"Frame36", K::Frame, "Frame24", "Custom", false},
    {"FromScale(11)", K::Option, "Frame36", "1:", false},
    {"CustomScale2", K::TextBox, "Frame36", "", false},
    {"Frame40", K::Frame, "Frame38", "Z", false},
    {"ConvertFromScale(0)", K::Option, "Frame40", "1:220", false},
    {"Frame41", K::Frame, "Frame38", "N", false},
    {"ConvertFromScale(1)", K::Option, "Frame41", "1:160", false},
    {"Frame42", K::Frame, "Frame38", "HO", false},
    {"ConvertFromScale(2)", K::Option, "Frame42", "1:87.1", false},
    {"Frame46", K::Frame, "Frame38", "OO", false},
    {"ConvertFromScale(3)", K::Option, "Frame46", "1:76", false},
    {"Frame43", K::Frame, "Frame38", "S", false},
    {"ConvertFromScale(4)", K::Option, "Frame43", "1:64", false},
    {"Frame45", K::Frame, "Frame38", "O", false},
    {"ConvertFromScale(5)", K::Option, "Frame45", "1:48", false},
    {"Frame44", K::Frame, "Frame38", "Large", false},
    {"ConvertFromScale(6)", K::Option, "Frame44", "1:20.3", false},
    {"ConvertFromScale(7)", K::Option, "Frame44", "1:22.5", true},
    {"ConvertFromScale(8)", K::Option, "Frame44", "1:24", false},
    {"ConvertFromScale(9)", K::Option, "Frame44", "1:29", false},
    {"ConvertFromScale(10)", K::Option, "Frame44", "1:32", false},
    {"Frame39", K::Frame, "Frame38", "Custom", false},
    {"ConvertFromScale(11)", K::Option, "Frame39", "1:", false},
    {"CustomScaleFrom", K::TextBox, "Frame39", "", false},
    {"Frame55", K::Frame, "Frame47", "Z", false},
    {"ConvertToScale(0)", K::Option, "Frame55", "1:220", false},
    {"Frame54", K::Frame, "Frame47", "N", false},
    {"ConvertToScale(1)", K::Option, "Frame54", "1:160", false},
    {"Frame53", K::Frame, "Frame47", "HO", false},
    {"ConvertToScale(2)", K::Option, "Frame53", "1:87.1", false},
    {"Frame49", K::Frame, "Frame47", "OO", false},
    {"ConvertToScale(3)", K::Option, "Frame49", "1:76", false},
    {"Frame52", K::Frame, "Frame47", "S", false},
    {"ConvertToScale(4)", K::Option, "Frame52", "1:64", false},
    {"Frame50", K::Frame, "Frame47", "O", false},
    {"ConvertToScale(5)", K::Option, "Frame50", "1:48", false},
    {"Frame51", K::Frame, "Frame47", "Large", false},
    {"ConvertToScale(6)", K::Option, "Frame51", "1:20.3", false},
    {"ConvertToScale(7)", K::Option, "Frame51", "1:22.5", true},
    {"ConvertToScale(8)", K::Option, "Frame51", "1:24", false},
    {"ConvertToScale(9)", K::Option, "Frame51", "1:29", false},
    {"ConvertToScale(10)", K::Option, "Frame51", "1:32", false},
    {"Frame48", K::Frame, "Frame47", "Custom", false},
    {"ConvertToScale(11)", K::Option, "Frame48", "1:", false},
    {"CustomScaleTo", K::TextBox, "Frame48", "", false},
};

// Three input unit columns and two output grouping columns, each with six options where index 1
// (feet, or feet/inches) starts selected. Each column ends with a dark line and a light line.
const ControlRow kUnitAndGroupingColumns[] = {
    {"InUnits(0)", K::Option, "Frame33", "miles", false},
    {"InUnits(1)", K::Option, "Frame33", "feet", true},
    {"InUnits(2)", K::Option, "Frame33", "inches", false},
    {"InUnits(3)", K::Option, "Frame33", "meters", false},
    {"InUnits(4)", K::Option, "Frame33", "cm", false},
    {"InUnits(5)", K::Option, "Frame33", "mm", false},
    {"Line6", K::ShadowLine, "Frame33", "", false},
    {"Line5", K::HighlightLine, "Frame33", "", false},
    {"ScaleUnits(0)", K::Option, "Frame32", "miles", false},
    {"ScaleUnits(1)", K::Option, "Frame32", "feet", true},
    {"ScaleUnits(2)", K::Option, "Frame32", "inches", false},
    {"ScaleUnits(3)", K::Option, "Frame32", "meters", false},
    {"ScaleUnits(4)", K::Option, "Frame32", "cm", false},
    {"ScaleUnits(5)", K::Option, "Frame32", "mm", false},
    {"Line1", K::ShadowLine, "Frame32", "", false},
    {"Line2", K::HighlightLine, "Frame32", "", false},
    {"ScaleInUnits(0)", K::Option, "Frame56", "miles", false},
    {"ScaleInUnits(1)", K::Option, "Frame56", "feet", true},
    {"ScaleInUnits(2)", K::Option, "Frame56", "inches", false},
    {"ScaleInUnits(3)", K::Option, "Frame56", "meters", false},
    {"ScaleInUnits(4)", K::Option, "Frame56", "cm", false},
    {"ScaleInUnits(5)", K::Option, "Frame56", "mm", false},
    {"Line9", K::ShadowLine, "Frame56", "", false},
    {"Line10", K::HighlightLine, "Frame56", "", false},
    {"OutUnits2(0)", K::Option, "Frame11", "miles/feet/inches", false},
    {"OutUnits2(1)", K::Option, "Frame11", "feet/inches", true},
    {"OutUnits2(2)", K::Option, "Frame11", "inches", false},
    {"OutUnits2(3)", K::Option, "Frame11", "meters/cm/mm", false},
    {"OutUnits2(4)", K::Option, "Frame11", "cm/mm", false},
    {"OutUnits2(5)", K::Option, "Frame11", "mm", false},
    {"Line7", K::ShadowLine, "Frame11", "", false},
    {"Line8", K::HighlightLine, "Frame11", "", false},
    {"OutUnits(0)", K::Option, "Frame37", "miles/feet/inches", false},
    {"OutUnits(1)", K::Option, "Frame37", "feet/inches", true},
    {"OutUnits(2)", K::Option, "Frame37", "inches", false},
    {"OutUnits(3)", K::Option, "Frame37", "meters/cm/mm", false},
    {"OutUnits(4)", K::Option, "Frame37", "cm/mm", false},
    {"OutUnits(5)", K::Option, "Frame37", "mm", false},
    {"Line4", K::ShadowLine, "Frame37", "", false},
    {"Line3", K::HighlightLine, "Frame37", "", false},
};

// A std::span lets sections with different row counts share one parameter type. name becomes the
// test name.
struct ControlSection {
    const char* name;
    std::span<const ControlRow> rows;
};

// Each section becomes one test, which runs all of that section's rows.
const ControlSection kSections[] = {
    {"MetricToFeetInchesPage", kMetricToFeetInchesPage},
    {"FeetInchesToMetricPage", kFeetInchesToMetricPage},
    {"FullSizeToScalePage", kFullSizeToScalePage},
    {"ScaleToFullSizePage", kScaleToFullSizePage},
    {"TemperaturePage", kTemperaturePage},
    {"WeightPage", kWeightPage},
    {"ScaleToScalePage", kScaleToScalePage},
    {"ScaleGrids", kScaleGrids},
    {"UnitAndGroupingColumns", kUnitAndGroupingColumns},
};

class ControlTest : public BuiltForm1, public ::testing::WithParamInterface<ControlSection> {};

// The ASSERTs here return only from this helper. A wrong widget class therefore skips the caption
// check for that row, but the test goes on to the next row.
void ExpectKindAndCaption(const ControlRow& row, QWidget* widget) {
    const QString caption = Q(row.caption);
    switch (row.kind) {
        case K::Frame: {
            auto* frame = qobject_cast<QGroupBox*>(widget);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->title(), caption);
            break;
        }
        case K::PlainFrame:
            // Requires the exact QWidget meta-object, so a QFrame, QGroupBox or any other subclass
            // would fail. A plain frame must be a bare container.
            EXPECT_EQ(widget->metaObject(), &QWidget::staticMetaObject);
            break;
        case K::Label: {
            auto* label = qobject_cast<QLabel*>(widget);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), caption);
            break;
        }
        case K::TextBox: {
            auto* box = qobject_cast<QLineEdit*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), caption);
            break;
        }
        case K::Button: {
            auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), caption);
            break;
        }
        case K::Option: {
            auto* option = qobject_cast<QRadioButton*>(widget);
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(option->text(), caption);
            EXPECT_EQ(option->isChecked(), row.selected);
            break;
        }
        case K::List: {
            auto* list = qobject_cast<QComboBox*>(widget);
            ASSERT_NE(list, nullptr);
            // Expects a non-editable combo box, so only the listed choices can be entered.
            EXPECT_FALSE(list->isEditable());
            break;
        }
        case K::Picture: {
            auto* picture = dynamic_cast<platform::PictureWidget*>(widget);
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->hasPicture()) << "its picture is missing from the resources";
            break;
        }
        case K::ShadowLine:
        case K::HighlightLine: {
            auto* line = dynamic_cast<platform::LineWidget*>(widget);
            ASSERT_NE(line, nullptr);
            // A shadow line must draw in the palette's Dark role and a highlight line in its Light
            // role.
            EXPECT_EQ(line->colour(), row.kind == K::ShadowLine ? QPalette::Dark : QPalette::Light);
            break;
        }
    }
}

void ExpectControl(const ControlRow& row, const std::vector<QWidget*>& found) {
    // Requiring exactly one match stops a duplicate name from passing the parent and caption
    // checks through whichever copy happens to be found.
    ASSERT_EQ(found.size(), 1u);
    QWidget* widget = found.front();
    // parentWidget is the direct parent. A control wrapped in an extra container would report that
    // container's name and fail.
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), Q(row.container));
    ExpectKindAndCaption(row, widget);
}

TEST_P(ControlTest, EachExistsOnceWithItsKindPlaceCaptionAndSelection) {
    for (const ControlRow& row : GetParam().rows) {
        // A section runs many rows in one test, so the trace names the row that failed.
        SCOPED_TRACE(row.name);
        ExpectControl(row, All(row.name));
    }
}

// Tests are named after the sections, which are already valid gtest names.
INSTANTIATE_TEST_SUITE_P(Form1, ControlTest, ::testing::ValuesIn(kSections),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The window, its tabs and its menus.

TEST_F(BuiltForm1, WindowIsForm1WithItsCaption) {
    EXPECT_EQ(window().widget()->objectName(), "Form1");
    EXPECT_EQ(window().widget()->windowTitle(), "Drubin Converter");
}

struct TabRow {
    int index;
    const char* caption;
    const char* page;
};

// page is the object name of the widget that the index tab holds at that index.
const TabRow kTabs[] = {
    {0, "Metric to Feet and Inches", "Frame4"}, {1, "Feet and Inches to Metric", "Frame5"},
    {2, "1:1 to Model RR Scale", "Frame10"},    {3, "Model RR Scale to 1:1", "FrameExtra"},
    {4, "Temperature", "FrameExtra1"},          {5, "Weight", "Frame22"},
    {6, "Scale to Another Scale", "Frame23"},
};

class TabTest : public BuiltForm1, public ::testing::WithParamInterface<TabRow> {};

TEST_P(TabTest, TabShowsItsCaptionAndOwnsItsPage) {
    const TabRow& row = GetParam();
    platform::IndexTab& tabs = window().indexTab("vsIndexTab1");
    // The count is asserted first so that tabText and page are never asked for an index the tab
    // does not have.
    ASSERT_EQ(tabs.count(), kPageCount);
    EXPECT_EQ(tabs.widget()->tabText(row.index), Q(row.caption));
    EXPECT_EQ(tabs.page(row.index)->objectName(), Q(row.page));
}

// The page names are used as test names; TestName keeps them to letters, digits and '_'.
INSTANTIATE_TEST_SUITE_P(Form1, TabTest, ::testing::ValuesIn(kTabs),
                         [](const auto& info) { return TestName(info.param.page); });

// An item's object name, as accepted by window().menuItem, and its expected text, including the
// '&' access key.
struct MenuItemRow {
    std::string name;
    std::string caption;
};

struct MenuRow {
    const char* menu;
    const char* title;
    std::vector<MenuItemRow> items;
};

// The Tools menu holds an entry for each tool of the list, in its order.
std::vector<MenuItemRow> ToolMenuItems() {
    std::vector<MenuItemRow> items;
    for (const ToolDescription* tool : Tools()) {
        items.push_back({MenuItemOf(*tool), std::string(tool->menu)});
    }
    return items;
}

// kMenus is filled during static initialization, so ToolMenuItems runs before any test does.
const MenuRow kMenus[] = {
    {"MnuFile", "&File", {{"MnuFileExit", "E&xit"}}},
    {"MnuTools", "&Tools", ToolMenuItems()},
    {"MnuHelp", "&Help", {{"MnuHelpAbout", "&About this Drubin Converter..."}}},
};

class MenuTest : public BuiltForm1, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MenuTest, MenuHoldsExactlyItsItemsWithAccessKeysAndNoShortcut) {
    const MenuRow& row = GetParam();
    auto* menu = window().widget()->findChild<QMenu*>(Q(row.menu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), Q(row.title));
    // Checking the size first keeps the indexed loop inside menu->actions() and rejects extra,
    // unexpected items.
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(row.items.size()));
    for (std::size_t k = 0; k < row.items.size(); ++k) {
        // The action at position k must be the same object that the window returns for the item's
        // name, so the menu and the name lookup cannot refer to different actions.
        QAction* item = window().menuItem(row.items[k].name);
        EXPECT_EQ(menu->actions().at(static_cast<qsizetype>(k)), item);
        EXPECT_EQ(item->text(), Q(row.items[k].caption.c_str()));
        // Items are reached through their '&' access keys only; none may carry a key shortcut.
        EXPECT_TRUE(item->shortcut().isEmpty());
    }
}

TEST_F(BuiltForm1, MenusStandInTheBarAsFileToolsHelp) {
    // findChild without a name takes the window's first QMenuBar. The test then requires exactly
    // three top-level entries in the order File, Tools, Help.
    const QList<QAction*> entries = window().widget()->findChild<QMenuBar*>()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0)->text(), "&File");
    EXPECT_EQ(entries.at(1)->text(), "&Tools");
    EXPECT_EQ(entries.at(2)->text(), "&Help");
}

INSTANTIATE_TEST_SUITE_P(Form1, MenuTest, ::testing::ValuesIn(kMenus),
                         [](const auto& info) { return TestName(info.param.menu); });

// ---- Tooltips.

struct TooltipRow {
    const char* name;
    const char* tooltip;
};

// Shared texts used where many controls give the same tooltip.
const char* const kConvert = "Press to perform the conversion";
const char* const kClearsEntry = "Clears the above entry";
const char* const kEnds = "Ends this program";
const char* const kCustom = "Accepts any scale value from 1 to 1000";

const TooltipRow kTooltips[] = {
    {"BtnConvert", kConvert},
    {"BtnConvert2", kConvert},
    {"BtnConvert3", kConvert},
    {"BtnConvert5", kConvert},
    {"BtnConvert4", kConvert},
    {"BtnConvert6", kConvert},
    {"BtnConvert7", kConvert},
    {"BtnClear(0)", kClearsEntry},
    {"BtnClear(1)", "Clears the above entries"},
    {"BtnClear(2)", kClearsEntry},
    {"BtnClear(3)", kClearsEntry},
    {"BtnClear(4)", kClearsEntry},
    {"BtnClear(5)", kClearsEntry},
    {"BtnClear(6)", kClearsEntry},
    {"BtnExit(0)", kEnds},
    {"BtnExit(1)", kEnds},
    {"BtnExit(2)", kEnds},
    {"BtnExit(3)", kEnds},
    {"BtnExit(4)", kEnds},
    {"BtnExit(5)", kEnds},
    {"BtnExit(6)", kEnds},
    {"CustomScale", kCustom},
    {"CustomScale2", kCustom},
    {"CustomScaleFrom", kCustom},
    {"CustomScaleTo", kCustom},
};

class TooltipTest : public BuiltForm1, public ::testing::WithParamInterface<TooltipRow> {};

// Find returns nullptr for a missing name, so the assert reports the absent control before its
// tooltip is read.
TEST_P(TooltipTest, ControlExplainsItself) {
    QWidget* widget = Find(GetParam().name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->toolTip(), Q(GetParam().tooltip));
}

INSTANTIATE_TEST_SUITE_P(Form1, TooltipTest, ::testing::ValuesIn(kTooltips),
                         [](const auto& info) { return TestName(info.param.name); });

// ---- Fonts (the families are the platform's substitutes; sizes and weight are ours).

struct FontRow {
    // Each row gives a control name, the point size the control's font must report, and whether it
    // is bold.
    const char* name;
    double points;
    bool bold;
};

// Each size is either 9.75 or 8.25. Both values are exact in binary, so EXPECT_DOUBLE_EQ compares
// them without rounding trouble. Rows with 8.25 mark controls that keep the window's own font.
const FontRow kFonts[] = {
    {"Label3", 9.75, false},          // prompt
    {"Label12", 9.75, false},         // the weight page's prompt
    {"Frame1", 9.75, false},          // a captioned frame on a page
    {"Frame38", 9.75, false},         // a scale grid
    {"Frame40", 8.25, false},         // a scale family keeps the window's font
    {"Label1", 9.75, true},           // "or"
    {"Label2", 9.75, true},           // "to nearest"
    {"Label4", 9.75, true},           // "to nearest"
    {"ConvertFrom(0)", 8.25, false},  // page 0 options keep the window's font
    {"ConvertTo2(0)", 9.75, false},   // page 1, 4 and 5 options are larger
    {"RoundSelect(2)", 9.75, false}, {"FromCorF(1)", 9.75, false},
    {"Mass(1)", 9.75, false},        {"Label11", 9.75, false},  // the temperature note
    {"vsIndexTab1", 9.75, false},
};

class FontTest : public BuiltForm1, public ::testing::WithParamInterface<FontRow> {};

TEST_P(FontTest, ControlUsesItsFontSize) {
    QWidget* widget = Find(GetParam().name);
    ASSERT_NE(widget, nullptr);
    // pointSizeF is compared instead of pointSize, because pointSize would round 9.75 and 8.25 to
    // whole points.
    EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), GetParam().points);
    EXPECT_EQ(widget->font().bold(), GetParam().bold);
}

INSTANTIATE_TEST_SUITE_P(Form1, FontTest, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return TestName(info.param.name); });

// ---- Properties that hold for whole kinds of control.

template <typename Widget>
std::vector<Widget*> AllOf(platform::Window& window) {
    const QList<Widget*> found = window.widget()->findChildren<Widget*>();
    return {found.begin(), found.end()};
}

// Collects every box, list and label, and asserts the set is not empty so the test cannot pass
// vacuously. A spoken name that is empty or equal to the object name counts as missing.
TEST_F(BuiltForm1, EveryBoxListAndLabelHasASpokenNameInWords) {
    std::vector<QWidget*> widgets;
    for (auto* box : AllOf<QLineEdit>(window())) {
        widgets.push_back(box);
    }
    for (auto* list : AllOf<QComboBox>(window())) {
        widgets.push_back(list);
    }
    for (auto* label : AllOf<QLabel>(window())) {
        widgets.push_back(label);
    }
    ASSERT_FALSE(widgets.empty());
    for (QWidget* widget : widgets) {
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        EXPECT_NE(widget->accessibleName(), widget->objectName())
            << widget->objectName().toStdString();
    }
}

// Every label must be spoken exactly as its visible text reads, including labels a handler may
// relabel later; this test reads them as built.
TEST_F(BuiltForm1, LabelsAreSpokenAsTheyRead) {
    for (auto* label : AllOf<QLabel>(window())) {
        EXPECT_EQ(label->accessibleName(), label->text()) << label->objectName().toStdString();
    }
}

// Result boxes are identified by the "OutputValue" prefix. Exactly those must have a spoken name
// ending in " result" and be centred, and every other box must be left-aligned. The mask drops
// vertical flags so that only horizontal alignment is compared. The count must equal kPageCount,
// one result box per page.
TEST_F(BuiltForm1, ResultBoxesAreSpokenAsTheirPagesResultAndCentredInputsLeftAligned) {
    int results = 0;
    for (auto* box : AllOf<QLineEdit>(window())) {
        const bool result = box->objectName().startsWith("OutputValue");
        results += result ? 1 : 0;
        EXPECT_EQ(box->accessibleName().endsWith(" result"), result)
            << box->objectName().toStdString();
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask,
                  result ? Qt::AlignHCenter : Qt::AlignLeft)
            << box->objectName().toStdString();
    }
    EXPECT_EQ(results, kPageCount);
}

// A box or button cut off by the edge of its frame or page cannot be read or hit.
TEST_F(BuiltForm1, BoxesButtonsAndListsLieWhollyInsideTheirContainer) {
    std::vector<QWidget*> widgets;
    for (auto* box : AllOf<QLineEdit>(window())) {
        widgets.push_back(box);
    }
    for (auto* button : AllOf<QPushButton>(window())) {
        widgets.push_back(button);
    }
    for (auto* list : AllOf<QComboBox>(window())) {
        widgets.push_back(list);
    }
    for (QWidget* widget : widgets) {
        if (widget->objectName().isEmpty()) {
            continue;  // parts of Qt's own widgets, such as the tab bar's scroll buttons
        }
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
            << widget->objectName().toStdString();
    }
}

// Image13 lies under the "From this scale:" frame, which hides it.
TEST_F(BuiltForm1, IconOfTheLastPageIsHiddenByTheScaleFrame) {
    QWidget* icon = Find("Image13");
    QWidget* page = Find("Frame23");
    QWidget* frame = Find("Frame38");
    ASSERT_TRUE(icon && page && frame);
    // The centre is in Frame23's coordinates because Image13's parent is Frame23 (see
    // kScaleToScalePage). That makes it valid as an argument to page->childAt.
    const QPoint middle = icon->geometry().center();
    // childAt returns the topmost child at that point. The test passes if that child is Frame38 or
    // one of its descendants, meaning the frame lies over the icon.
    QWidget* top = page->childAt(middle);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == frame || frame->isAncestorOf(top)) << top->objectName().toStdString();
}

// ---- Two arrays in one frame stay independent: each has a borderless frame.

struct IndependentRow {
    const char* name;
    int page;
    const char* clickedArray;
    int clickedIndex;
    const char* otherArray;
    int otherSelected;
};

// otherSelected is the other array's starting selection from kMetricToFeetInchesPage or
// kFeetInchesToMetricPage: ConvertTo 2, FeetInches 1, RoundSelect 1 and ConvertTo2 1.
const IndependentRow kIndependent[] = {
    {"FeetPlusInchesKeepsPrecision", 0, "FeetInches", 0, "ConvertTo", 2},
    {"PrecisionKeepsInchesForm", 0, "ConvertTo", 4, "FeetInches", 1},
    {"MillimetersKeepDecimals", 1, "ConvertTo2", 2, "RoundSelect", 1},
    {"WholeNumberKeepsUnit", 1, "RoundSelect", 0, "ConvertTo2", 1},
};

// Derives from Form1Fixture instead of BuiltForm1 because the clicks change the selection, which
// the shared read-only form must not see.
class IndependentArraysTest : public Form1Fixture,
                              public ::testing::WithParamInterface<IndependentRow> {};

TEST_P(IndependentArraysTest, ClickLeavesTheOtherArrayAlone) {
    const IndependentRow& row = GetParam();
    ShowActive();
    ClickTab(row.page);
    ClickOption(row.clickedArray, row.clickedIndex);
    // Checks the clicked option first, so a click that did nothing cannot pass just because the
    // other array kept its default.
    EXPECT_TRUE(IsSelected(row.clickedArray, row.clickedIndex));
    EXPECT_TRUE(IsSelected(row.otherArray, row.otherSelected));
}

// The rows' names are already valid gtest names, so they are used unchanged.
INSTANTIATE_TEST_SUITE_P(Form1, IndependentArraysTest, ::testing::ValuesIn(kIndependent),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
