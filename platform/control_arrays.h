#pragma once

#include <functional>
#include <map>

#include "platform/option_button.h"

class QPushButton;

namespace platform {

class Window;

// The members of a control array, reached by Index, with the one click
// handler the array shares. A user's click runs it with the member's Index.
template <typename Control>
class ControlArray {
  public:
    using ClickHandler = std::function<void(int index)>;

    void onClick(ClickHandler handler);
    // Throws std::out_of_range for an Index the array does not have. A member
    // on a tab page that is not made yet is made with its page.
    Control* member(int index) const;

  protected:
    // A copy runs: the handler may replace itself or tear the window down.
    void runHandler(int index) const;
    const std::map<int, Control*>& members() const { return members_; }

  private:
    friend class Window;
    void add(int index, Control* control);
    std::map<int, Control*> members_;
    ClickHandler handler_;
    std::function<void()> makeUnmadeMembers_;  // makes the pages of members not made yet
};

// Options are exclusive within their container (frame or page), not within
// the array, as the layouts rely on.
//
// For the keyboard an array is one radio group: it is one choice, whether its
// container or its handler keeps it exclusive (a scale array spreads over
// several family frames). Tab stops at its selected option, or at its first
// when none is selected; the arrow keys select the previous or next member in
// Index order, round from the last to the first, focused first and then
// clicked, so its handler runs as for a click with the mouse.
class OptionArray : public ControlArray<OptionButton> {
  public:
    bool isSelected(int index) const;
    // Selects the option and deselects the other options of its container.
    // Runs the click handler, nested, only when the option was not selected.
    void select(int index);
    // Really deselects, even the only selected option of its container; runs nothing.
    void deselect(int index);

  private:
    friend class Window;
    void keepTabStopOnSelection() const;
    void moveSelection(int fromIndex, int step) const;
};

using ButtonArray = ControlArray<QPushButton>;

extern template class ControlArray<OptionButton>;
extern template class ControlArray<QPushButton>;

}  // namespace platform
