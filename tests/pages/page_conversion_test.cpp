#include "tests/pages/page_conversion.h"

#include <QComboBox>

#include "pages/converter_pages.h"

namespace {

bool IsList(const PageDescriptor& page, std::string_view control) {
    for (const TextBox& text : page.convert.texts) {
        if (text.control == control) {
            return text.source == TextSource::ListEntry;
        }
    }
    return false;
}

}  // namespace

TEST_P(PageConversion, ShowsTheTextsOfTheCase) {
    const PageCase& row = GetParam();
    const PageDescriptor& page = *ConverterPages()[row.page];
    Open(row.page);
    for (const auto& [array, index] : row.clicks) {
        ClickOption(array, index);
    }
    for (const auto& [control, text] : row.typed) {
        if (IsList(page, control)) {
            PickFraction(text);
        } else {
            Type(control, QString::fromStdString(text));
        }
    }
    // A page that leaves the focus alone is converted with Enter in its input
    // box, so the test sees the focus stay there.
    const bool focusStays = page.convert.focusAfter.empty();
    if (focusStays) {
        PressEnterIn(page.convertOnEnter.front());
    } else {
        ClickButton(page.convert.button);
    }

    for (const auto& [control, text] : row.shown) {
        const QString shown =
            IsList(page, control) ? Find<QComboBox>(control)->currentText() : Text(control);
        EXPECT_EQ(shown.toStdString(), text) << control;
    }
    const std::string_view focus =
        focusStays ? page.convertOnEnter.front() : page.convert.focusAfter;
    EXPECT_EQ(FocusName().toStdString(), focus);
}
