#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/sheet_measuring.h"
#include "tools/rule/rule_sheet.h"

// The rule sheets the browser page gave a user, as tools_test.mjs saved them
// in DRUBIN_WEB_SHEETS: downloaded as PDF and as SVG, and printed to PDF by
// Chromium. Each is measured on paper at 600 dpi like the command line's.
namespace {

// The calibration bars and the first rule lie within the sheet's upper 150 mm.
constexpr double kRasterHeight = 150;

// A saved sheet, named "<ratio>_<feet|metres>_<a4|letter>_<portrait|landscape>_<how>.<pdf|svg>".
struct SavedSheet {
    std::filesystem::path file;
    RuleOptions options;
    std::string how;  // "downloaded" or "printed"
};

std::vector<std::string> Parts(const std::string& stem) {
    std::vector<std::string> parts;
    std::istringstream in(stem);
    for (std::string part; std::getline(in, part, '_');) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<SavedSheet> SavedSheets() {
    std::vector<SavedSheet> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(DRUBIN_WEB_SHEETS)) {
        const std::vector<std::string> parts = Parts(entry.path().stem().string());
        if (!entry.is_regular_file() || parts.size() != 5) {
            continue;
        }
        RuleOptions options;
        options.ratio = std::stod(parts[0]);
        options.units = parts[1] == "metres" ? RuleUnits::Metres : RuleUnits::Feet;
        options.paper = parts[2] == "letter" ? Paper::Letter : Paper::A4;
        options.landscape = parts[3] == "landscape";
        sheets.push_back({entry.path(), options, parts[4]});
    }
    return sheets;
}

TEST(WebSheetsTest, EachWayOfGettingTheSheetWasSaved) {
    std::set<std::string> ways;
    for (const SavedSheet& saved : SavedSheets()) {
        ways.insert(saved.how + saved.file.extension().string());
    }
    EXPECT_EQ(ways, (std::set<std::string>{"downloaded.pdf", "downloaded.svg", "printed.pdf"}));
}

TEST(WebSheetsTest, BarsAndNumberedTicksMeasureTrue) {
    for (const SavedSheet& saved : SavedSheets()) {
        SCOPED_TRACE(saved.file.filename().string());
        const RuleSheet sheet = LayOutRuleSheet(saved.options);
        const QImage image = saved.file.extension() == ".svg"
                                 ? RasterizedSvg(saved.file, sheet.width, kRasterHeight)
                                 : RasterizedPdf(saved.file, sheet.width, kRasterHeight);
        ASSERT_FALSE(image.isNull());
        const double mmPerMajor = sheet.rules.front().unitsPerMajor *
                                  (saved.options.units == RuleUnits::Feet ? 304.8 : 1000) /
                                  saved.options.ratio;
        ExpectBarsAndNumberedTicksMeasureTrue(image, sheet, mmPerMajor);
    }
}

}  // namespace
