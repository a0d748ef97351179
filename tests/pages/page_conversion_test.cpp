#include "tests/pages/page_conversion.h"

#include "pages/converter_pages.h"
#include "tests/cases/case_tables.h"

TEST_P(PageConversion, ShowsTheTextsOfTheCase) {
    const PageCase& row = GetParam();
    const PageDescriptor& page = *ConverterPages()[static_cast<std::size_t>(row.page)];
    EnterCase(row);
    // A page that leaves the focus alone is converted with Enter in its input
    // box, so the test sees the focus stay there.
    const bool focusStays = page.convert.focusAfter.empty();
    if (focusStays) {
        PressEnterIn(page.convertOnEnter.front());
    } else {
        ClickButton(page.convert.button);
    }
    ExpectShown(row);
    const std::string_view focus =
        focusStays ? page.convertOnEnter.front() : page.convert.focusAfter;
    EXPECT_EQ(FocusName().toStdString(), focus);
}

INSTANTIATE_TEST_SUITE_P(PageTables, PageConversion, ::testing::ValuesIn(PageCasesInTheWindow()),
                         RowName());
