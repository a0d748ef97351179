// The scale speed window on the table of cases the command line and the
// browser page share: each case typed and chosen as a user would, Enter
// pressed, and the result box read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "engine/length_units.h"
#include "engine/named_scales.h"
#include "tests/cases/speed_cases.h"
#include "tests/support/row_name.h"
#include "tool_windows/tool_window.h"
#include "tools/speed/scale_speed.h"
#include "tools/tool_list.h"

namespace {

using speed_cases::Question;
using speed_cases::SpeedCase;

// Holds one speed window, shown and made the active window before each test, so that typed keys,
// focus and Return reach the controls as they would for a user.
class SpeedWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        speed.show();
        QApplication::setActiveWindow(speed.window().widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(speed.window().widget()));
    }

    QRadioButton* Option(const char* array, int index) {
        return speed.window().widget()->findChild<QRadioButton*>(
            QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
    }

    // Clicks the option unless it is chosen already, as a user would.
    void Choose(const char* array, int index) {
        QRadioButton* option = Option(array, index);
        ASSERT_NE(option, nullptr) << array << index;
        if (!option->isChecked()) {
            // The click lands 6 pixels from the left edge, on the round indicator, which
            // QRadioButton answers to even when the widget is wider than its label. The checks
            // after the click make sure it took.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        }
        ASSERT_TRUE(option->isChecked()) << array << index;
    }

    // Replaces what a box holds by typing.
    static void Type(QLineEdit* box, const std::string& text) {
        // Focus first, then select all and Delete, so the typed text replaces what the box held
        // instead of being added to it.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromStdString(text));
    }

    QLineEdit* Box(const char* name) { return speed.window().textBox(name); }
    QComboBox* Scale() { return speed.window().dropDownList("cboScale"); }
    QString Result() {
        return qobject_cast<QPlainTextEdit*>(speed.window().control("txtResult"))->toPlainText();
    }

    tool_windows::ToolWindow speed{*FindTool("speed")};
};

class SpeedCaseTest : public SpeedWindowTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedCaseTest, ShowsWhatTheTableSays) {
    const SpeedCase& row = GetParam();
    // A result not below the table's size means the row's unit name is unknown, and the option
    // index below would be meaningless.
    ASSERT_LT(LengthUnitNamed(row.unit), kLengthUnits.size()) << row.unit;
    // The question's enum value doubles as its option index in optQuestion.
    Choose("optQuestion", static_cast<int>(row.question));
    Type(Box("txtDistance"), row.distance);
    Choose("optUnit", static_cast<int>(LengthUnitNamed(row.unit)));
    Scale()->setFocus();
    Scale()->clearEditText();
    QTest::keyClicks(Scale()->lineEdit(), QString::fromStdString(row.scale));
    // The speed unit is set only for questions other than Measured, where its options are
    // disabled: index 1 for "kmh", 0 for any other name.
    if (row.question != Question::Measured) {
        Choose("optSpeedUnit", row.speedUnit == "kmh" ? 1 : 0);
    }
    // Measured reads seconds and Wanted reads a speed; the third question types nothing beyond the
    // distance, so Return goes to the distance box.
    QLineEdit* given = nullptr;
    if (row.question == Question::Measured) {
        given = Box("txtSeconds");
    } else if (row.question == Question::Wanted) {
        given = Box("txtSpeed");
    }
    if (given) {
        Type(given, row.given);
    }
    QTest::keyClick(given ? given : Box("txtDistance"), Qt::Key_Return);

    // The problem and the lines are joined by newlines with none in front. With no problem and
    // lines "a" and "b", the result box must hold "a\nb".
    std::string expected = row.problem;
    for (const std::string& line : row.lines) {
        expected += (expected.empty() ? "" : "\n") + line;
    }
    EXPECT_EQ(Result().toStdString(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedCaseTest, ::testing::ValuesIn(speed_cases::Cases()),
                         RowName());

// Each question reads its own value: the other box cannot be typed in.
TEST_F(SpeedWindowTest, OnlyTheValuesTheQuestionReadsCanBeTyped) {
    // In the first question only seconds can be typed, in the second only a speed, and in the
    // third neither, though the speed unit still applies.
    EXPECT_TRUE(Box("txtSeconds")->isEnabled());
    EXPECT_FALSE(Box("txtSpeed")->isEnabled());
    EXPECT_FALSE(Option("optSpeedUnit", 0)->isEnabled());
    Choose("optQuestion", 1);
    EXPECT_FALSE(Box("txtSeconds")->isEnabled());
    EXPECT_TRUE(Box("txtSpeed")->isEnabled());
    EXPECT_TRUE(Option("optSpeedUnit", 1)->isEnabled());
    Choose("optQuestion", 2);
    EXPECT_FALSE(Box("txtSeconds")->isEnabled());
    EXPECT_FALSE(Box("txtSpeed")->isEnabled());
    EXPECT_TRUE(Option("optSpeedUnit", 1)->isEnabled());
}

// No answer is shown for a scale that names none, and the scale's line says why.
TEST_F(SpeedWindowTest, AScaleThatNamesNoneIsRefusedWithItsReason) {
    Type(Box("txtDistance"), "3");
    Type(Box("txtSeconds"), "10");
    Scale()->clearEditText();
    QTest::keyClicks(Scale()->lineEdit(), "G");
    // Built from the core's own reason, the same line is expected twice: under the scale at once,
    // and in the result box after Return.
    const std::string problem = "scale \"G\": " + ReadScaleName("G").problem;
    EXPECT_EQ(speed.window().label("lblScaleMeaning")->text().toStdString(), problem);
    QTest::keyClick(Scale()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Result().toStdString(), problem);
}

TEST_F(SpeedWindowTest, AnotherQuestionClearsTheOldAnswer) {
    Type(Box("txtDistance"), "3");
    Type(Box("txtSeconds"), "10.4");
    QTest::keyClick(Box("txtSeconds"), Qt::Key_Return);
    EXPECT_FALSE(Result().isEmpty());
    // Changing the question empties the result box, so no answer to another question is left
    // showing.
    Choose("optQuestion", 2);
    EXPECT_TRUE(Result().isEmpty());
}

}  // namespace
