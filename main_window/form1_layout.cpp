#include "main_window/form1_layout.h"

#include <array>

#include "forms/form1_rows.h"
#include "forms/layout_rows.h"
#include "pages/converter_pages.h"

namespace {

using forms::rows::MenuItem;

constexpr std::array kToolMenuEntries{
    MenuItem("MnuToolsSpeed", "MnuTools", "Scale &Speed..."),
    MenuItem("MnuToolsRule", "MnuTools", "Scale &Rule..."),
};

}  // namespace

const forms::WindowSpec& Form1Layout() {
    static const Form1Rows form1(ConverterPages(), kToolMenuEntries);
    return form1.spec();
}
