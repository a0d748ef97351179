/*
 * Implements the control arrays. Each array keeps its members in a map ordered by Index, plus one
 * click handler they share. member() looks a member up by Index; on a miss it makes the unmade
 * pages once and looks again. OptionArray builds selecting, deselecting, the tab stop and
 * arrow-key movement on that ordered map. select() calls the handler itself only when the option
 * was not already selected.
 */
#include "platform/control_arrays.h"

#include <QButtonGroup>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace platform {

template <typename Control>
void ControlArray<Control>::onClick(ClickHandler handler) {
    handler_ = std::move(handler);
}

template <typename Control>
Control* ControlArray<Control>::member(int index) const {
    auto found = members_.find(index);
    // On a miss, the pages not made yet are made and the lookup is tried once more; a second miss
    // throws.
    if (found == members_.end() && makeUnmadeMembers_) {
        makeUnmadeMembers_();
        found = members_.find(index);
    }
    if (found == members_.end()) {
        throw std::out_of_range("the control array has no member with Index " +
                                std::to_string(index));
    }
    return found->second;
}

template <typename Control>
void ControlArray<Control>::runHandler(int index) const {
    // An empty handler is skipped, so a click on an array that was never given one does nothing.
    if (const auto copy = handler_) {
        copy(index);
    }
}

template <typename Control>
void ControlArray<Control>::add(int index, Control* control) {
    // Adding the same Index again replaces the earlier member.
    members_[index] = control;
}

// These two instantiations back the extern declarations in the header, so the template bodies are
// compiled only here.
template class ControlArray<OptionButton>;
template class ControlArray<QPushButton>;

bool OptionArray::isSelected(int index) const {
    return member(index)->isChecked();
}

void OptionArray::select(int index) {
    OptionButton* option = member(index);
    // The state is read before setChecked, because afterwards it is always true and a repeat
    // selection could not be told from a new one.
    const bool wasSelected = option->isChecked();
    option->setChecked(true);
    if (!wasSelected) {
        runHandler(index);
    }
}

void OptionArray::deselect(int index) {
    OptionButton* option = member(index);
    if (!option->isChecked()) {
        return;
    }
    // Qt keeps the only checked button of an exclusive group checked; the
    // scale frames hold one option each and must be cleared all the same.
    QButtonGroup* group = option->group();
    // An option outside any group is just unchecked; the group is made exclusive again so later
    // clicks still keep one option.
    if (group) {
        group->setExclusive(false);
    }
    option->setChecked(false);
    if (group) {
        group->setExclusive(true);
    }
}

void OptionArray::keepTabStopOnSelection() const {
    const auto& members = this->members();
    auto stop = std::find_if(members.begin(), members.end(),
                             [](const auto& member) { return member.second->isChecked(); });
    // With nothing checked, the first member in Index order takes the stop: for Indexes 2, 5 and
    // 7, all unchecked, it is 2.
    if (stop == members.end()) {
        stop = members.begin();
    }
    // Only one member gets StrongFocus, so Tab enters the array once; the rest take focus only by
    // a click or the arrow keys.
    for (auto it = members.begin(); it != members.end(); ++it) {
        it->second->setFocusPolicy(it == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionArray::moveSelection(int fromIndex, int step) const {
    const auto& members = this->members();
    auto next = members.find(fromIndex);  // the member whose arrow key asks
    if (step > 0) {
        // Example with Indexes 0, 1 and 2: from 2 with step +1 the next is 0, and from 0 with step
        // -1 it is 2.
        next = std::next(next) == members.end() ? members.begin() : std::next(next);
    } else {
        next = std::prev(next == members.begin() ? members.end() : next);
    }
    OptionButton* option = next->second;
    option->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    option->click();
}

}  // namespace platform
