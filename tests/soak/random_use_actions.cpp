/*
 * Carries out the random user actions of RandomUse. Act chooses main-window actions or About-box
 * actions, depending on whether the box is shown, with weighted draws, and performs them with
 * simulated mouse clicks and keys. Each action returns a description and, at most, one fault. Two
 * pieces of state tie the actions to the checks. convertWritten_ holds the boxes that still show
 * Convert's output and is pruned by tab clicks, typing and clearing. beforeAbout_ is the snapshot
 * taken when the About box opens and is compared when it closes. SystemInfo sets up the fake
 * desktop before each click and counts what the click launched and reported.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>

#include "engine/quoted.h"
#include "engine/scale_lookup.h"
#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "platform/qt_text.h"
#include "shell/about/about_box.h"
#include "tests/shell/about/about_box_fixture.h"
#include "tests/soak/random_use.h"
#include "tests/support/number_properties.h"
#include "tests/support/page_properties.h"

namespace {

using about::testing::Button;
using about::testing::ProcessDeferredDeletes;
using about::testing::ShownBox;

// The index of a weight, drawn in proportion to the weights.
int Pick(RandomTexts& random, std::initializer_list<int> weights) {
    // The draw is taken from the sum of the weights and reduced by each weight until it falls
    // under one. With {8, 20, 24} and a draw of 30: 30 minus 8 leaves 22, 22 minus 20 leaves 2,
    // and 2 is under 24, so the index is 2.
    int draw = random.Below(std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    for (const int weight : weights) {
        if (draw < weight) {
            break;
        }
        draw -= weight;
        ++index;
    }
    return index;
}

template <typename Element>
const Element& OneOf(RandomTexts& random, const std::vector<Element>& elements) {
    // elements must not be empty, because the draw indexes into it.
    return elements[static_cast<std::size_t>(random.Below(static_cast<int>(elements.size())))];
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Where the About box finds the system-information tool, and whether it starts.
struct ToolSetting {
    std::string_view name;
    // Whether the desktop lookup reports kToolPath.
    bool found;
    // Whether kToolPath is registered as a program that starts.
    bool starts;
    // Whether the lookup is given a failure text.
    bool lookUpFails;
};

// Of the four settings, only "there" both finds the tool and starts it.
constexpr ToolSetting kToolSettings[] = {
    {"there", true, true, false},
    {"not starting", true, false, false},
    {"missing", false, false, false},
    {"not to be looked up", false, false, true},
};

constexpr std::string_view kToolPath = "/usr/bin/fake-system-information";

}  // namespace

RandomUse::RandomUse() {
    // Help > About then opens the real About box, but with the fake desktop's services, so
    // launches and messages land in desktop_.
    form->setAboutHandler([this] { about::OpenAboutBox(window(), desktop_.services()); });
}

RandomUse::~RandomUse() {
    // An About box left open holds the fake desktop, which goes with this test.
    if (QWidget* box = OpenBox()) {
        Button(box, "cmdOK")->click();
    }
    // The deferred deletes must run now, so the box is destroyed before desktop_.
    ProcessDeferredDeletes();
}

int RandomUse::CurrentPage() {
    return window().indexTab("vsIndexTab1").currentIndex();
}

const PageBoxes& RandomUse::CurrentBoxes() {
    // The boxes table is indexed by the current tab, so it follows whatever page is in front.
    return ConverterPageBoxes()[static_cast<std::size_t>(CurrentPage())];
}

QWidget* RandomUse::OpenBox() const {
    return ShownBox();
}

RandomUse::Action RandomUse::Act(RandomTexts& random) {
    return OpenBox() ? ActInAboutBox(random) : ActOnMainWindow(random);
}

RandomUse::Action RandomUse::ActOnMainWindow(RandomTexts& random) {
    // The weights add up to 91: tab 8, option 20, typing 24, fraction list 6, convert 20, clear 8,
    // About 5.
    switch (Pick(random, {8, 20, 24, 6, 20, 8, 5})) {
        case 0:
            return ClickSomeTab(random);
        case 1:
            return ClickSomeOption(random);
        case 2:
            return TypeIntoSomeBox(random);
        case 3:
            return PickSomeFraction(random);
        case 4:
            return Convert(random);
        case 5:
            return ClearPage();
        default:
            return OpenAbout();
    }
}

RandomUse::Action RandomUse::ActInAboutBox(RandomTexts& random) {
    // Out of 100, closing the box is 40, System Info is 30 and poking the blocked main window is
    // 30.
    switch (Pick(random, {40, 30, 30})) {
        case 0:
            return CloseAbout(random);
        case 1:
            return SystemInfo(random);
        default: {
            // The main window takes no input meanwhile; the checks compare it
            // with how the box found it.
            Action poke;
            // The five pokes are equally likely; the fraction list and a second Help > About are
            // never tried while the box is open.
            switch (Pick(random, {1, 1, 1, 1, 1})) {
                case 0:
                    poke = ClickSomeTab(random);
                    break;
                case 1:
                    poke = ClickSomeOption(random);
                    break;
                case 2:
                    poke = TypeIntoSomeBox(random);
                    break;
                case 3:
                    poke = Convert(random);
                    break;
                default:
                    poke = ClearPage();
                    break;
            }
            poke.done = "while the About box is open: " + poke.done;
            return poke;
        }
    }
}

RandomUse::Action RandomUse::ClickSomeTab(RandomTexts& random) {
    // Sometimes the tab already in front is clicked again; otherwise any of the seven pages.
    const int page = random.Chance(25) ? CurrentPage() : random.Below(7);
    ClickTab(page);
    // The page in front may change, so no box is known to hold Convert's output any more.
    convertWritten_.clear();
    return {"click tab " + std::to_string(page), std::nullopt};
}

RandomUse::Action RandomUse::ClickSomeOption(RandomTexts& random) {
    const OptionArraySize& options = OneOf(random, CurrentBoxes().options);
    const int index = random.Below(options.members);
    ClickOption(options.array, index);
    return {"click " + MemberName(options.array, index), std::nullopt};
}

void RandomUse::ClickInto(std::string_view box) {
    QTest::mouseClick(Box(box), Qt::LeftButton);
}

// What the user types; never "inf" or "nan" in a result box, which must show
// neither.
std::string RandomUse::TextFor(std::string_view box, RandomTexts& random) {
    std::string text = random.Chance(2) ? random.LongText() : random.Text();
    // Only the result box forbids these texts, and redraws use short texts until one passes.
    while (box == CurrentBoxes().result && ShowsInfinityOrNaN(text)) {
        text = random.Text();
    }
    return text;
}

RandomUse::Action RandomUse::TypeIntoSomeBox(RandomTexts& random) {
    const PageBoxes& page = CurrentBoxes();
    std::vector<std::string_view> boxes = page.typedBoxes();
    boxes.push_back(page.result);
    const std::string_view box = OneOf(random, boxes);
    const std::string text = TextFor(box, random);
    const bool replace = random.Chance(70);

    QLineEdit* edit = Box(box);
    // Replacing expects just the new text, while appending expects the old text followed by the
    // new one.
    const QString expected = (replace ? QString() : edit->text()) + platform::ToQString(text);
    // Taken before the click: while the About box is open the main window takes no input, so the
    // length check below is skipped.
    const bool takesInput = OpenBox() == nullptr;
    ClickInto(box);
    // Ctrl+A selects everything so the typing replaces it; End puts the cursor after the text so
    // the typing appends.
    QTest::keyClick(edit, replace ? Qt::Key_A : Qt::Key_End,
                    replace ? Qt::ControlModifier : Qt::NoModifier);
    if (text.size() > 1000) {
        // Nobody types that much: it is pasted.
        QApplication::clipboard()->setText(platform::ToQString(text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (text.empty() && replace) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        TypeOnKeyboard(edit, platform::ToQString(text));
    }
    // The box now holds typed text rather than Convert's output.
    convertWritten_.erase(box);
    std::string done =
        std::string(replace ? "type " : "append ") + QuotedValue(text) + " in " + std::string(box);
    // Boxes have no length limit: every character arrives.
    if (takesInput && edit->text() != expected) {
        return {std::move(done), std::string(box) + " holds " +
                                     std::to_string(edit->text().size()) +
                                     " characters instead of " + std::to_string(expected.size())};
    }
    return {std::move(done), std::nullopt};
}

RandomUse::Action RandomUse::PickSomeFraction(RandomTexts& random) {
    const PageBoxes& page = CurrentBoxes();
    if (page.fractionList.empty()) {
        // Pages without a fraction list type into a box instead.
        return TypeIntoSomeBox(random);
    }
    auto* list = Find<QComboBox>(page.fractionList);
    // Tabbed into, then picked with the keyboard.
    list->setFocus(Qt::TabFocusReason);
    // Down appears three times, so it is the key pressed most often.
    static constexpr Qt::Key kKeys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                                        Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp,
                                        Qt::Key_Down, Qt::Key_Down};
    // Between one and five key presses.
    for (int presses = 1 + random.Below(5); presses > 0; --presses) {
        QTest::keyClick(list, kKeys[random.Below(static_cast<int>(std::size(kKeys)))]);
    }
    return {"pick " + platform::ToStdString(list->currentText()) + " in " +
                std::string(page.fractionList),
            std::nullopt};
}

RandomUse::Action RandomUse::Convert(RandomTexts& random) {
    const bool takesInput = OpenBox() == nullptr;
    const PageDescriptor& descriptor = *ConverterPages()[static_cast<std::size_t>(CurrentPage())];
    const PageBoxes& page = CurrentBoxes();
    std::map<std::string_view, std::string> before;
    // The typed boxes are recorded before converting, so AfterConvertFault can compare each one's
    // new text with what was typed.
    for (const std::string_view box : page.typedBoxes()) {
        before[box] = platform::ToStdString(Text(box));
    }

    std::string done;
    bool converts = takesInput;
    if (random.Chance(30)) {
        std::vector<std::string_view> boxes = page.typedBoxes();
        boxes.push_back(page.result);
        const std::string_view box = OneOf(random, boxes);
        ClickInto(box);
        QTest::keyClick(Box(box), Qt::Key_Return);
        // Enter converts only in the boxes that the page descriptor lists in convertOnEnter.
        converts = converts && Contains(descriptor.convertOnEnter, box);
        done = "Enter in " + std::string(box);
    } else {
        ClickButton(page.convertButton);
        done = "click " + std::string(page.convertButton);
    }
    // Without a conversion, convertWritten_ stays as it was.
    if (!converts) {
        return {done, std::nullopt};
    }

    // The set is rebuilt from this conversion alone.
    convertWritten_.clear();
    for (const auto& [box, typed] : before) {
        const std::string shown = platform::ToStdString(Text(box));
        if (auto fault = AfterConvertFault(page, state, box, typed, shown)) {
            return {done, fault};
        }
        // A box counts as written by Convert when its text changed or when the page lists it as
        // rewritten.
        if (shown != typed || Contains(page.rewritten, box)) {
            convertWritten_.insert(box);
        }
    }
    return {done, std::nullopt};
}

RandomUse::Action RandomUse::ClearPage() {
    // The clear button of each page is a member of BtnClear, indexed by the page.
    const std::string button = MemberName("BtnClear", CurrentPage());
    ClickButton(button);
    for (const std::string_view box : CurrentBoxes().rewritten) {
        convertWritten_.erase(box);
    }
    return {"click " + button, std::nullopt};
}

RandomUse::Action RandomUse::OpenAbout() {
    // The snapshot comes before the menu item is triggered, so any change from opening the box
    // onward shows up in the checks.
    beforeAbout_ = TakeSnapshot();
    window().menuItem("MnuHelpAbout")->trigger();
    if (!OpenBox()) {
        return {"Help > About", "no About box opened"};
    }
    return {"Help > About", std::nullopt};
}

RandomUse::Action RandomUse::SystemInfo(RandomTexts& random) {
    const ToolSetting& tool =
        kToolSettings[random.Below(static_cast<int>(std::size(kToolSettings)))];
    // All settings of the fake desktop are reset for each click, so nothing carries over from an
    // earlier setting.
    desktop_.tool.found.reset();
    if (tool.found) {
        desktop_.tool.found = std::string(kToolPath);
    }
    desktop_.tool.failure = tool.lookUpFails ? "the system cannot be asked" : "";
    desktop_.programs.clear();
    if (tool.starts) {
        desktop_.programs.insert(std::string(kToolPath));
    }
    // The counts taken now let only this click's launches and messages be counted.
    const std::size_t launches = desktop_.launches.size();
    const std::size_t messages = desktop_.messages.size();

    QWidget* box = OpenBox();
    const bool byKey = random.Chance(30);
    if (byKey) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // An access key presses the button visibly and clicks it a moment later.
        QPushButton* button = Button(box, "cmdSysInfo");
        // The wait fails if the button never comes up again.
        if (!QTest::qWaitFor([button] { return !button->isDown(); })) {
            return {"Alt+S", "the access key left System Info pressed"};
        }
    } else {
        QTest::mouseClick(Button(box, "cmdSysInfo"), Qt::LeftButton);
    }
    const std::string done = std::string(byKey ? "Alt+S" : "click System Info") +
                             " with the tool " + std::string(tool.name);

    const bool started = tool.found && tool.starts;
    const std::size_t launched = desktop_.launches.size() - launches;
    const std::size_t told = desktop_.messages.size() - messages;
    // A found tool is launched exactly once, and one message appears unless it started. For "not
    // starting" that is 1 launch and 1 message; for "missing" it is 0 and 1; for "there" it is 1
    // and 0.
    if (launched != (tool.found ? 1U : 0U) || told != (started ? 0U : 1U)) {
        return {done,
                std::to_string(launched) + " launches and " + std::to_string(told) + " messages"};
    }
    if (told == 1 && desktop_.messages.back() != about::kSystemInformationUnavailable) {
        return {done, "the message says " + QuotedValue(desktop_.messages.back())};
    }
    if (OpenBox() != box) {
        return {done, "the About box did not stay open"};
    }
    return {done, std::nullopt};
}

RandomUse::Action RandomUse::CloseAbout(RandomTexts& random) {
    QWidget* box = OpenBox();
    std::string done;
    // The three ways a user closes the box are chosen with equal chances.
    switch (random.Below(3)) {
        case 0:
            QTest::mouseClick(Button(box, "cmdOK"), Qt::LeftButton);
            done = "click OK in the About box";
            break;
        case 1:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            done = "Esc in the About box";
            break;
        default:
            box->close();
            done = "close the About box from its title bar";
            break;
    }
    // The box must actually be destroyed before the search for it below.
    ProcessDeferredDeletes();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmAbout") {
            return {done, "the About box is still there"};
        }
    }
    const Snapshot after = TakeSnapshot();
    // The snapshot is compared only if one was taken, and it is dropped afterwards so the next
    // About box starts fresh.
    if (beforeAbout_ && after != *beforeAbout_) {
        return {done, "the main window changed while the About box was open"};
    }
    beforeAbout_.reset();
    return {done, std::nullopt};
}
