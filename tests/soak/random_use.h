#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/pages/page_test.h"
#include "tests/shell/about/fake_desktop.h"
#include "tests/support/page_boxes.h"
#include "tests/support/random_texts.h"

// The real main window, offscreen, with its About box on a fake desktop (no
// program starts, no message box blocks), driven by random user actions. Each
// action and each check says what broke, or nothing.
class RandomUse : public PageTest {
  protected:
    RandomUse();
    ~RandomUse() override;

    // One random action of a user: on the main window, or in the About box
    // while it is open. Returns what it did, and what broke on the way.
    struct Action {
        std::string done;
        std::optional<std::string> fault;
    };
    Action Act(RandomTexts& random);

    // What must hold between any two actions.
    std::optional<std::string> BrokenInvariant();

    // Runs the actions of a seed on the shown window, checking after each
    // one; fails with a report that says how to repeat the run.
    void RunActions(std::uint32_t seed, std::uint32_t actions);

  private:
    // Everything a user can see change on the main window.
    using Snapshot = std::vector<std::pair<QString, QString>>;
    Snapshot TakeSnapshot();

    int CurrentPage();
    const PageBoxes& CurrentBoxes();
    QWidget* OpenBox() const;

    Action ActOnMainWindow(RandomTexts& random);
    Action ActInAboutBox(RandomTexts& random);

    Action ClickSomeTab(RandomTexts& random);
    Action ClickSomeOption(RandomTexts& random);
    Action TypeIntoSomeBox(RandomTexts& random);
    Action PickSomeFraction(RandomTexts& random);
    Action Convert(RandomTexts& random);
    Action ClearPage();
    Action OpenAbout();
    Action SystemInfo(RandomTexts& random);
    Action CloseAbout(RandomTexts& random);

    void ClickInto(std::string_view box);
    std::string TextFor(std::string_view box, RandomTexts& random);

    std::optional<std::string> BrokenSelection();
    std::optional<std::string> BrokenFocus();
    std::optional<std::string> BrokenBoxes();

    about::testing::FakeDesktop desktop_;
    // Boxes of the page in front that hold what Convert wrote, untouched since.
    std::set<std::string_view> convertWritten_;
    // The main window as the About box found it.
    std::optional<Snapshot> beforeAbout_;
};
