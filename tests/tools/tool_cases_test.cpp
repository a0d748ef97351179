// Every tool's table of cases put to the tool's own answer, as the front ends
// put it, in the case's language, its figure kept on its sheet, and every
// tool's description checked for names that lead nowhere and, in every
// language, for access keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "forms/tool_window_rows.h"
#include "language/translation.h"
#include "tests/cases/tool_case.h"
#include "tests/support/language_guard.h"
#include "tools/tool_list.h"

namespace {

// Hyphens are turned into underscores because gtest names take only letters, digits and
// underscores. For example, tool "scale-speed" and row "ho-table" give "scale_speed_ho_table".
std::string TestName(const std::string& tool, const std::string& row) {
    std::string name = tool + "_" + row;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class ToolCaseTest : public ::testing::TestWithParam<ToolCase> {};

// Every line, box and text of a figure lies on its sheet; a text takes the
// width TextWidth gives it and its size above its baseline.
void ExpectOnItsSheet(const Figure& figure) {
    // The bounds are inclusive, so a point exactly on an edge, such as x equal to figure.width,
    // counts as on the sheet.
    const auto on = [&figure](double x, double y) {
        return x >= 0 && x <= figure.width && y >= 0 && y <= figure.height;
    };
    for (const SheetLine& line : figure.lines) {
        EXPECT_TRUE(on(line.x1, line.y1) && on(line.x2, line.y2))
            << "line " << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2;
    }
    for (const SheetBox& box : figure.boxes) {
        // Only the box's corner and the opposite corner are tested; since the sheet is a
        // rectangle, the whole box lies on it when both do.
        EXPECT_TRUE(on(box.x, box.y) && on(box.x + box.width, box.y + box.height))
            << "box at " << box.x << "," << box.y;
    }
    for (const SheetText& text : figure.texts) {
        const double width = TextWidth(text.text, text.size);
        // The offset from the anchor to where the text begins along its line. For a text 30 mm
        // wide it is 0 at Start, -15 at Middle and -30 at End.
        const double begin = text.anchor == TextAnchor::Start    ? 0
                             : text.anchor == TextAnchor::Middle ? -width / 2
                                                                 : -width;
        // An upward text runs towards smaller y, from y - begin to width further up, and its
        // glyphs reach size to the left of x. A flat text runs right from x + begin and reaches
        // size above y.
        const bool shown =
            text.upward
                ? on(text.x, text.y - begin) && on(text.x - text.size, text.y - begin - width)
                : on(text.x + begin, text.y) && on(text.x + begin + width, text.y - text.size);
        EXPECT_TRUE(shown) << "\"" << text.text << "\" at " << text.x << "," << text.y;
    }
}

TEST_P(ToolCaseTest, AnswersAsTheTableSays) {
    const ToolCase& row = GetParam();
    // The guard holds for the whole test body, so the answer is built and compared in the row's
    // language.
    const LanguageGuard speaking(row.language);
    const ToolDescription* tool = FindTool(row.tool);
    // ASSERT leaves the test before a null tool would be dereferenced below.
    ASSERT_NE(tool, nullptr) << row.tool;
    ToolForm form = StartForm(*tool);
    form.ask(row.question);
    for (const auto& [field, text] : row.texts) {
        // Each field and choice name is looked up first, so a misspelt name in the table fails
        // here with the name shown.
        ASSERT_NE(FindField(*tool, field), nullptr) << field;
        form.setText(field, text);
    }
    for (const auto& [choice, index] : row.choices) {
        ASSERT_NE(FindChoice(*tool, choice), nullptr) << choice;
        form.choose(choice, index);
    }
    const ToolAnswer answer = AnswerOf(*tool, form);
    EXPECT_EQ(answer.lines, row.lines);
    EXPECT_EQ(answer.problem, row.problem);
    // A row without a figure expects an empty figureTitle. When the answer has a figure, its title
    // is compared and its parts are then checked against its sheet.
    EXPECT_EQ(answer.figure ? answer.figure->title : std::string(), row.figureTitle);
    if (answer.figure) {
        ExpectOnItsSheet(*answer.figure);
    }
}

// English and German rows of the same tool and name get the same test name; the suite prefixes
// Tools and German keep them apart.
INSTANTIATE_TEST_SUITE_P(Tools, ToolCaseTest, ::testing::ValuesIn(ToolCases()),
                         [](const auto& info) {
                             return TestName(info.param.tool, info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(German, ToolCaseTest, ::testing::ValuesIn(GermanToolCases()),
                         [](const auto& info) {
                             return TestName(info.param.tool, info.param.name);
                         });

class ToolDescriptionTest : public ::testing::TestWithParam<const ToolDescription*> {};

// True when the name is one of the tool's fields or choices; questions and options may refer to
// either.
bool Names(const ToolDescription& tool, std::string_view control) {
    return FindField(tool, control) != nullptr || FindChoice(tool, control) != nullptr;
}

TEST_P(ToolDescriptionTest, NamesOnlyItsOwnFieldsChoicesAndOptions) {
    const ToolDescription& tool = *GetParam();
    for (const ToolQuestion& question : tool.questions) {
        for (const std::string_view control : question.reads) {
            EXPECT_TRUE(Names(tool, control)) << question.caption << " reads " << control;
        }
    }
    for (const ToolField& field : tool.fields) {
        // A field's units must name a choice. A field shown only while a choice has some value
        // must name an existing choice.
        EXPECT_TRUE(field.units.empty() || FindChoice(tool, field.units) != nullptr) << field.units;
        EXPECT_TRUE(field.onlyWhile.choice.empty() || FindChoice(tool, field.onlyWhile.choice))
            << field.onlyWhile.choice;
    }
    for (const ToolChoice& choice : tool.choices) {
        // Together with the next check: 0 <= start < number of captions. A choice with no captions
        // always fails.
        EXPECT_GE(choice.start, 0) << choice.control;
        EXPECT_LT(choice.start, static_cast<int>(choice.captions.size())) << choice.control;
    }
    for (const ToolCommand& command : tool.commands) {
        SCOPED_TRACE(std::string(command.name));
        std::set<std::string_view> flags;
        for (const ToolOption& option : command.options) {
            // insert returns false for a flag already seen, so a flag listed twice fails. The set
            // then holds this command's flags for the askedBy and when checks below.
            EXPECT_TRUE(flags.insert(option.flag).second) << option.flag << " twice";
            EXPECT_TRUE(option.sets.empty() || Names(tool, option.sets)) << option.flag;
            EXPECT_TRUE(option.alsoSets.choice.empty() || FindChoice(tool, option.alsoSets.choice))
                << option.flag;
            // A Switch option must carry exactly two names.
            EXPECT_TRUE(option.kind != ToolOptionKind::Switch || option.names.size() == 2)
                << option.flag;
        }
        for (const std::string_view value : command.values) {
            EXPECT_NE(FindField(tool, value), nullptr) << value;
        }
        // A command without questions stops this test. AsksEveryQuestionOnTheCommandLine calls
        // front() on each command's questions.
        ASSERT_FALSE(command.questions.empty());
        for (const CommandQuestion& question : command.questions) {
            // question is an index into tool.questions.
            EXPECT_LT(question.question, tool.questions.size());
            for (const std::string_view flag : question.askedBy) {
                EXPECT_TRUE(flags.contains(flag)) << flag;
            }
            // A when such as "flag=value" is cut at '='. With no '=', find gives npos and substr
            // keeps the whole text, which must then itself be a flag or be empty.
            const std::string_view when = question.when.substr(0, question.when.find('='));
            EXPECT_TRUE(when.empty() || flags.contains(when)) << question.when;
        }
    }
}

// Each question is asked by a command, and each command asks its first
// question when no option asks another.
TEST_P(ToolDescriptionTest, AsksEveryQuestionOnTheCommandLine) {
    const ToolDescription& tool = *GetParam();
    // For each question index, at least one command must list it among its questions.
    for (std::size_t question = 0; question < tool.questions.size(); ++question) {
        EXPECT_TRUE(std::any_of(tool.commands.begin(), tool.commands.end(),
                                [question](const ToolCommand& command) {
                                    return std::any_of(command.questions.begin(),
                                                       command.questions.end(),
                                                       [question](const CommandQuestion& asked) {
                                                           return asked.question == question;
                                                       });
                                }))
            << tool.questions[question].caption;
    }
    for (const ToolCommand& command : tool.commands) {
        // The first question has no askedBy flags, so it is the one a command asks by default.
        EXPECT_TRUE(command.questions.front().askedBy.empty()) << command.name;
    }
}

// The table of a tool asks each of its questions at least once.
TEST_P(ToolDescriptionTest, HasCasesForEveryQuestion) {
    const ToolDescription& tool = *GetParam();
    for (std::size_t question = 0; question < tool.questions.size(); ++question) {
        // Only the rows of ToolCases count here, not the German ones.
        EXPECT_TRUE(std::any_of(ToolCases().begin(), ToolCases().end(),
                                [&tool, question](const ToolCase& row) {
                                    return row.tool == tool.name && row.question == question;
                                }))
            << tool.questions[question].caption;
    }
}

// The key that "&" marks in a caption, in small letters; none where it marks
// none ("&&" stands for an ampersand).
std::optional<char> AccessKey(std::string_view caption) {
    // The loop stops one short of the end, so a trailing '&' marks nothing. For "Save && &Quit",
    // the extra increment skips the whole "&&", and "&Q" gives 'q'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] != '&') {
            // tolower is given an unsigned char value because passing a negative char other than
            // EOF is undefined.
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        }
        ++i;
    }
    return std::nullopt;
}

// Alt with a key reaches one control of the tool's window, never two, in
// every language: the window shows each caption translated.
TEST_P(ToolDescriptionTest, GivesEachAccessKeyToOneControl) {
    for (const std::string_view language : Languages()) {
        SCOPED_TRACE(std::string(language));
        const LanguageGuard speaking(language);
        // The rows are built inside the guard, and each caption is translated in that language
        // before its key is read.
        const ToolWindowRows rows(*GetParam());
        std::map<char, std::string_view> owners;
        for (const forms::ControlSpec& row : rows.spec().controls) {
            const std::string_view caption = Translate(row.caption);
            if (const std::optional<char> key = AccessKey(caption)) {
                // emplace leaves an existing entry unchanged and returns false, with owner at the
                // caption that took the key first, so the message names both captions.
                const auto [owner, first] = owners.emplace(*key, caption);
                EXPECT_TRUE(first)
                    << "'" << *key << "' in \"" << caption << "\" and \"" << owner->second << "\"";
            }
        }
    }
}

// The same hyphen-to-underscore rule as TestName, applied to the tool's name alone.
INSTANTIATE_TEST_SUITE_P(Tools, ToolDescriptionTest, ::testing::ValuesIn(Tools()),
                         [](const auto& info) {
                             std::string name(info.param->name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
