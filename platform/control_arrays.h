#pragma once

#include <functional>
#include <map>

class QPushButton;
class QRadioButton;

namespace platform {

class Window;

// The members of a control array, reached by Index, with the one click
// handler the array shares. A user's click runs it with the member's Index.
template <typename Control>
class ControlArray {
  public:
    using ClickHandler = std::function<void(int index)>;

    void onClick(ClickHandler handler);
    // Throws std::out_of_range for an Index the array does not have.
    Control* member(int index) const;

  protected:
    // A copy runs: the handler may replace itself or tear the window down.
    void runHandler(int index) const;

  private:
    friend class Window;
    void add(int index, Control* control);
    std::map<int, Control*> members_;
    ClickHandler handler_;
};

// Options are exclusive within their container (frame or page), not within
// the array, as the layouts rely on.
class OptionArray : public ControlArray<QRadioButton> {
  public:
    bool isSelected(int index) const;
    // Selects the option and deselects the other options of its container.
    // Runs the click handler, nested, only when the option was not selected.
    void select(int index);
    // Really deselects, even the only selected option of its container; runs nothing.
    void deselect(int index);
};

using ButtonArray = ControlArray<QPushButton>;

extern template class ControlArray<QRadioButton>;
extern template class ControlArray<QPushButton>;

}  // namespace platform
