// Every tool's table of cases in its window: each case typed and chosen as a
// user would, Enter pressed where the tool answers on request, and the result
// box and the figure read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>

#include "language/translation.h"
#include "tests/cases/tool_case.h"
#include "tests/support/language_guard.h"
#include "tool_windows/tool_window.h"
#include "tools/tool_list.h"

namespace {

class ToolCaseTest : public ::testing::TestWithParam<ToolCase> {};

void Choose(platform::Window& window, std::string_view array, int index) {
    auto* option = window.widget()->findChild<QRadioButton*>(
        QString::fromStdString(std::string(array) + "(" + std::to_string(index) + ")"));
    ASSERT_NE(option, nullptr) << array << index;
    if (!option->isChecked()) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    ASSERT_TRUE(option->isChecked()) << array << index;
}

// Replaces what a box holds by typing; the box keeps the keyboard.
QWidget* Type(platform::Window& window, const ToolField& field, const std::string& text) {
    QLineEdit* box = field.kind == FieldKind::Scale ? window.dropDownList(field.control)->lineEdit()
                                                    : window.textBox(field.control);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromStdString(text));
    return box;
}

TEST_P(ToolCaseTest, ShowsWhatTheTableSays) {
    const ToolCase& row = GetParam();
    const ToolDescription& tool = *FindTool(row.tool);
    const LanguageGuard speaking(row.language);
    tool_windows::ToolWindow window(tool);
    window.show();
    QApplication::setActiveWindow(window.window().widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window().widget()));
    if (tool.questions.size() > 1) {
        Choose(window.window(), kQuestionChoice, static_cast<int>(row.question));
    }
    for (const auto& [choice, index] : row.choices) {
        Choose(window.window(), choice, index);
    }
    QWidget* typedLast = nullptr;
    // A German reader types a decimal comma, which the window reads as meant.
    for (const auto& [control, text] : row.texts) {
        typedLast = Type(window.window(), *FindField(tool, control), WithDecimalMark(text));
    }
    if (tool.answering == Answering::OnRequest) {
        QTest::keyClick(typedLast != nullptr ? typedLast : window.window().widget(),
                        Qt::Key_Return);
    }
    if (!tool.result.empty()) {
        std::string expected = row.problem;
        for (const std::string& line : row.lines) {
            expected += (expected.empty() ? "" : "\n") + line;
        }
        const auto* result = qobject_cast<QPlainTextEdit*>(window.window().control(kResultBox));
        EXPECT_EQ(result->toPlainText().toStdString(), expected);
    }
    if (tool.figure != nullptr) {
        EXPECT_EQ(window.figure().has_value(), !row.figureTitle.empty());
        EXPECT_EQ(window.figure() ? window.figure()->title : std::string(), row.figureTitle);
    }
}

// Names a case by its tool and its name: "speed_SpeedOfATimedRun".
std::string CaseName(const ::testing::TestParamInfo<ToolCase>& info) {
    std::string name = info.param.tool + "_" + info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolCaseTest, ::testing::ValuesIn(ToolCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(German, ToolCaseTest, ::testing::ValuesIn(GermanToolCases()), CaseName);

}  // namespace
