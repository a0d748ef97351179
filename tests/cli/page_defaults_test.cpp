#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "pages/converter_pages.h"

namespace {

// Whether page entry selects the option array's start option.
bool EntrySelects(const PageDescriptor& page, std::string_view array) {
    return std::any_of(page.entry.begin(), page.entry.end(), [array](const Step& step) {
        return (step.action == StepAction::Choose || step.action == StepAction::Select) &&
               step.control == array;
    });
}

// The number of options in an array: rows of the page, or a column of units or groupings.
int OptionCount(const PageDescriptor& page, std::string_view array) {
    for (const OptionColumn* column : {page.blocks.units, page.blocks.groupings}) {
        if (column != nullptr && column->array == array) {
            return static_cast<int>(column->captions.size());
        }
    }
    return static_cast<int>(std::count_if(
        page.rows.begin(), page.rows.end(),
        [array](const auto& row) { return row.kind == forms::Kind::Option && row.name == array; }));
}

class CommandOptions : public ::testing::TestWithParam<Command> {};

// Each option stands for an option array of the page, sets the choice that
// the array's clicks set, and defaults to what page entry selects.
TEST_P(CommandOptions, DefaultToWhatThePageSelectsOnEntry) {
    const Command& command = GetParam();
    const PageDescriptor* page = command.page;
    ASSERT_NE(page, nullptr) << command.name;
    for (const CommandOption& option : command.options) {
        SCOPED_TRACE(std::string(option.flag));
        const OptionBinding* binding = BindingOf(*page, option.windowArray);
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(option.field, binding->field);
        EXPECT_TRUE(EntrySelects(*page, option.windowArray));
        EXPECT_EQ(binding->start, DefaultIndex(option));
    }
}

// Every option of a choice array has exactly one name; a switch names both.
TEST_P(CommandOptions, NameEveryOptionOfTheirArrayOnce) {
    const Command& command = GetParam();
    const PageDescriptor* page = command.page;
    ASSERT_NE(page, nullptr);
    for (const CommandOption& option : command.options) {
        if (option.kind == OptionKind::Scale) {
            continue;  // named from the scale table itself
        }
        SCOPED_TRACE(std::string(option.flag));
        std::set<int> indexes;
        for (const OptionValue& value : option.values) {
            EXPECT_TRUE(indexes.insert(value.index).second) << value.name;
        }
        const int count = OptionCount(*page, option.windowArray);
        EXPECT_EQ(static_cast<int>(indexes.size()), count);
        EXPECT_EQ(indexes.empty() ? -1 : *indexes.rbegin(), count - 1);
    }
}

// The commands of the pages; the tools have no page.
std::vector<Command> PageCommands() {
    std::vector<Command> pages;
    std::copy_if(Commands().begin(), Commands().end(), std::back_inserter(pages),
                 [](const Command& command) { return command.page != nullptr; });
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, CommandOptions, ::testing::ValuesIn(PageCommands()),
                         [](const auto& info) {
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
