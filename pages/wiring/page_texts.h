#pragma once

#include <span>
#include <string>
#include <vector>

#include "forms/page_descriptor.h"
#include "platform/window.h"

class QComboBox;
class QLineEdit;

// The controls that hold a page's texts, found once when the page is wired,
// so a misspelt name shows as soon as Form1 is built and a click looks
// nothing up.
class PageTexts {
  public:
    PageTexts(const platform::Window& form1, std::span<const TextBox> texts);

    std::vector<std::string> read() const;
    // Lists keep their entry; a box is only touched when its text changes,
    // and then shows the text from its beginning.
    void write(const std::vector<std::string>& texts) const;

  private:
    struct Control {
        QLineEdit* box;
        QComboBox* list;
    };
    std::vector<Control> controls_;
};
