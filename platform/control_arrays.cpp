#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>
#include <string>

#include "platform/window.h"

namespace platform {
namespace {

template <typename Member>
Member* FindMember(const std::map<int, Member*>& members, int index) {
    const auto found = members.find(index);
    if (found == members.end()) {
        throw std::out_of_range("the control array has no member with Index " +
                                std::to_string(index));
    }
    return found->second;
}

// A copy: the handler may replace itself or tear the window down.
void Run(const std::function<void(int)>& handler, int index) {
    if (const auto copy = handler) {
        copy(index);
    }
}

}  // namespace

void OptionArray::onClick(ClickHandler handler) {
    handler_ = std::move(handler);
}

QRadioButton* OptionArray::member(int index) const {
    return FindMember(members_, index);
}

bool OptionArray::isSelected(int index) const {
    return member(index)->isChecked();
}

void OptionArray::select(int index) {
    QRadioButton* option = member(index);
    const bool wasSelected = option->isChecked();
    option->setChecked(true);
    if (!wasSelected) {
        Run(handler_, index);
    }
}

void OptionArray::deselect(int index) {
    QRadioButton* option = member(index);
    if (!option->isChecked()) {
        return;
    }
    // Qt keeps the only checked button of an exclusive group checked; the
    // scale frames hold one option each and must be cleared all the same.
    QButtonGroup* group = option->group();
    if (group) {
        group->setExclusive(false);
    }
    option->setChecked(false);
    if (group) {
        group->setExclusive(true);
    }
}

void OptionArray::add(int index, QRadioButton* option) {
    members_[index] = option;
}

void OptionArray::clickedByUser(int index) {
    Run(handler_, index);
}

void ButtonArray::onClick(ClickHandler handler) {
    handler_ = std::move(handler);
}

QPushButton* ButtonArray::member(int index) const {
    return FindMember(members_, index);
}

void ButtonArray::add(int index, QPushButton* button) {
    members_[index] = button;
}

void ButtonArray::clickedByUser(int index) {
    Run(handler_, index);
}

}  // namespace platform
