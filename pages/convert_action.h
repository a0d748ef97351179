#pragma once

#include <QObject>
#include <QPushButton>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion_state.h"
#include "platform/window.h"

class QComboBox;
class QLineEdit;
class QWidget;

// Where a page's box struct takes a text from.
enum class TextSource {
    Box,        // a text box: read before the conversion, written back after it
    ListEntry,  // a drop-down list: the text of its selected entry ("" when none), only read
};

template <typename Boxes>
struct BoxText {
    std::string_view control;
    std::string Boxes::*text;
    TextSource source = TextSource::Box;
};

// Index of the Clear button that takes the focus after a conversion.
inline constexpr int kFocusStays = -1;

// A page's Convert button: the texts it hands to the page's arithmetic and
// takes back, and the page whose Clear button gets the focus afterwards.
template <typename Boxes>
struct ConvertAction {
    std::string_view button;
    std::span<const BoxText<Boxes>> texts;
    void (*convert)(Globals& state, Boxes& boxes);
    int focusToClearOf = kFocusStays;
};

// The controls of a page's texts, found once when the page is wired, so a
// misspelt name shows as soon as Form1 is built and a click looks nothing up.
class PageTexts {
  public:
    void add(const platform::Window& form1, std::string_view control, TextSource source);
    std::string read(std::size_t position) const;
    // Lists keep their entry; a box is only touched when its text changes,
    // and then shows the text from its beginning.
    void write(std::size_t position, const std::string& text) const;

  private:
    struct Control {
        QLineEdit* box;
        QComboBox* list;
    };
    std::vector<Control> controls_;
};

// The Clear button of a page, or null for kFocusStays.
QWidget* FocusAfterConvert(platform::Window& form1, int focusToClearOf);

// Convert reads the boxes into the page's box struct, runs the page's
// arithmetic, writes the boxes back and moves the focus.
template <typename Boxes>
void ConnectConvertAction(platform::Window& form1, Globals& state,
                          const ConvertAction<Boxes>& action) {
    PageTexts controls;
    for (const BoxText<Boxes>& text : action.texts) {
        controls.add(form1, text.control, text.source);
    }
    QWidget* focusAfter = FocusAfterConvert(form1, action.focusToClearOf);
    QObject::connect(
        form1.button(action.button), &QPushButton::clicked,
        [&state, controls, focusAfter, texts = action.texts, convert = action.convert] {
            Boxes boxes{};
            for (std::size_t i = 0; i < texts.size(); ++i) {
                boxes.*texts[i].text = controls.read(i);
            }
            convert(state, boxes);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                controls.write(i, boxes.*texts[i].text);
            }
            if (focusAfter) {
                focusAfter->setFocus();
            }
        });
}
