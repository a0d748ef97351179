// The module the program loads when it first prints or saves a PDF, loaded
// as the program loads it; a test program of its own, so that nothing of the
// module is linked in beside it.
#include <gtest/gtest.h>

#include <QLibrary>
#include <optional>
#include <string>

#include "tool_windows/sheet_output.h"
#include "tools/rule/rule_sheet.h"

namespace {

TEST(SheetOutputModuleTest, LoadsAndWritesAPdf) {
    QLibrary module(QStringLiteral(DRUBIN_SHEET_OUTPUT_MODULE));
    const auto entry = reinterpret_cast<tool_windows::SheetOutputEntry>(
        module.resolve(tool_windows::kSheetOutputEntry));
    ASSERT_NE(entry, nullptr) << module.errorString().toStdString();
    const tool_windows::SheetOutput* output = entry();
    ASSERT_NE(output, nullptr);
    const std::optional<std::string> pdf =
        output->pdf(LayOutRuleSheet({87.1, "HO", RuleUnits::Feet, Paper::A4, false}));
    ASSERT_TRUE(pdf.has_value());
    EXPECT_EQ(pdf->rfind("%PDF-", 0), 0U);
}

}  // namespace
