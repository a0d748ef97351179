/*
 * Stress test that goes through every converter page in turn. Each round clicks random options,
 * sets a random fraction entry on pages with a fraction list and types random texts. It then
 * converts by a click on Convert or by Enter in a random box, and checks the page. The typed map
 * keeps each box's text from just before the convert, so AfterConvertFault can judge the box's
 * text afterwards against it and the shared state. The fixed seed makes every run repeat the same
 * sequence.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt_text.h"
#include "tests/pages/page_test.h"
#include "tests/support/page_boxes.h"
#include "tests/support/page_properties.h"
#include "tests/support/random_texts.h"

// Thousands of Convert clicks through the widgets with random texts and random
// options: after each, every box the page rewrites holds a plain number.
namespace {

// Rounds per page; the whole test runs this many converts on each page.
constexpr int kConvertsPerPage = 1000;

class RandomConvert : public PageTest {
  protected:
    void Mess(const PageBoxes& page) {
        // The clicks repeat for as long as the chance holds, so a round can click no option or
        // several, each on a random array and member.
        while (random.Chance(60)) {
            const OptionArraySize& options =
                page.options[random.Below(static_cast<int>(page.options.size()))];
            ClickOption(options.array, random.Below(options.members));
        }
        if (!page.fractionList.empty()) {
            Find<QComboBox>(page.fractionList)->setCurrentIndex(random.Below(33) - 1);
        }
        // A box that is not retyped keeps its text from the last round, which still counts as its
        // typed text.
        for (const std::string_view box : page.typedBoxes()) {
            if (random.Chance(80)) {
                Type(box, QString::fromStdString(random.Text()));
            }
            // The text is recorded after typing, so the map holds exactly what the box showed when
            // Convert was pressed.
            typed[box] = platform::ToStdString(Text(box));
        }
    }

    // A click on Convert, or Enter in one of the page's boxes.
    void Convert(const PageBoxes& page) {
        const std::vector<std::string_view> boxes = page.typedBoxes();
        if (random.Chance(25)) {
            // A random one of the page's typed boxes receives the Enter.
            PressEnterIn(boxes[random.Below(static_cast<int>(boxes.size()))]);
        } else {
            ClickButton(page.convertButton);
        }
    }

    void Check(const PageBoxes& page) {
        for (const std::string_view box : page.typedBoxes()) {
            // Each rewritten box must hold a text that AfterConvertFault accepts given what was
            // typed; any fault it returns appears in the failure message.
            EXPECT_EQ(
                AfterConvertFault(page, state, box, typed[box], platform::ToStdString(Text(box))),
                std::nullopt);
        }
        for (const CustomScaleBox& custom : page.customBoxes) {
            // After any convert, each custom scale's option array must have exactly one member
            // selected.
            EXPECT_EQ(SelectedScaleCount(custom.scaleArray), 1) << custom.scaleArray;
        }
        // The result box has no typed text, so an empty string is passed for it.
        EXPECT_EQ(AfterConvertFault(page, state, page.result, {},
                                    platform::ToStdString(Text(page.result))),
                  std::nullopt);
        // The focus is checked only on pages that name a control to move it to.
        if (!page.focusAfter.empty()) {
            EXPECT_EQ(FocusName(), platform::ToQString(page.focusAfter));
        }
    }

    // A fixed seed, so a failing round shows up again on the next run.
    RandomTexts random{20240611};
    std::map<std::string_view, std::string> typed;
};

TEST_F(RandomConvert, EveryRewrittenBoxHoldsAPlainNumber) {
    ShowActive();
    for (const PageBoxes& page : ConverterPageBoxes()) {
        SCOPED_TRACE("page " + std::to_string(page.page));
        ClickTab(page.page);
        // HasFailure counts failures from every earlier page, so once any check fails, each later
        // page only has its tab clicked and runs no rounds.
        for (int convert = 0; convert < kConvertsPerPage && !HasFailure(); ++convert) {
            Mess(page);
            Convert(page);
            Check(page);
        }
    }
}

}  // namespace
