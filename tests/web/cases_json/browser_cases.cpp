#include "tests/web/cases_json/browser_cases.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <variant>

#include "engine/scale_tables.h"
#include "pages/converter_pages.h"
#include "tests/cases/case_tables.h"
#include "tests/cases/speed_cases.h"
#include "tools/speed/scale_speed.h"
#include "web/core/core_api.h"
#include "web/core/page_conversion.h"

namespace {

std::string ObjectJson(const FlatObject& object) {
    std::string json;
    for (const auto& [name, member] : object) {
        json.append(json.empty() ? "" : ",").append(JsonString(name)).append(":");
        if (const auto* text = std::get_if<std::string>(&member)) {
            json.append(JsonString(*text));
        } else {
            json.append(std::to_string(std::get<long long>(member)));
        }
    }
    return "{" + json + "}";
}

bool OffersChoices(const BrowserCase& browserCase) {
    const PageLayout page(static_cast<std::size_t>(browserCase.page));
    return std::holds_alternative<Globals>(ChoicesOn(page, browserCase.choices));
}

// A text that goes into JSON and back unchanged: UTF-8 that a browser can type.
bool IsTypable(const std::string& text) {
    const FlatObject object{{"text", text}};
    return ReadFlatObject(ObjectJson(object)) == object;
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> StoredLines(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> lines;
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                const std::vector<std::string> more = LinesOf(entry.path());
                lines.insert(lines.end(), more.begin(), more.end());
            }
        }
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::erase_if(lines, [](const std::string& line) { return !IsTypable(line); });
    return lines;
}

}  // namespace

std::vector<BrowserCase> TableCases() {
    std::vector<BrowserCase> cases;
    for (const CaseTable& table : CaseTables()) {
        for (const PageCase& row : table.cases) {
            BrowserCase browserCase{table.name + "_" + row.name, row.page, {}, {}, {}};
            // The last click on an array and the last text typed into a box count.
            for (const auto& [array, index] : row.clicks) {
                browserCase.choices.insert_or_assign(std::string(array), index);
            }
            for (const auto& [box, text] : row.typed) {
                browserCase.texts.insert_or_assign(std::string(box), text);
            }
            const std::string_view resultBox = ConverterPages()[row.page]->common.resultBox;
            for (const auto& [box, text] : row.shown) {
                if (box == resultBox) {
                    browserCase.windowResult = text.substr(0, text.find_last_not_of(' ') + 1);
                }
            }
            if (OffersChoices(browserCase)) {
                cases.push_back(std::move(browserCase));
            }
        }
    }
    return cases;
}

std::vector<BrowserCase> CorpusCases(const std::vector<std::filesystem::path>& folders) {
    std::vector<BrowserCase> cases;
    const std::vector<std::string> lines = StoredLines(folders);
    for (int page = 0; page < static_cast<int>(ConverterPages().size()); ++page) {
        const PageLayout layout(static_cast<std::size_t>(page));
        for (const TextBox& box : layout.descriptor().convert.texts) {
            if (box.control == layout.descriptor().common.resultBox) {
                continue;
            }
            FlatObject choices;
            for (const std::string_view array : layout.optionArrays()) {
                if (layout.customBoxOf(array) == box.control) {
                    choices.emplace(std::string(array), kCustomScaleIndex);
                }
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                cases.push_back({std::string(box.control) + "_" + std::to_string(i),
                                 page,
                                 choices,
                                 FlatObject{{std::string(box.control), lines[i]}},
                                 {}});
            }
        }
    }
    return cases;
}

std::string CaseJson(const BrowserCase& browserCase) {
    const std::string core = ConvertCall(browserCase.page, ObjectJson(browserCase.choices),
                                         ObjectJson(browserCase.texts));
    const PageLayout page(static_cast<std::size_t>(browserCase.page));
    const PageConversion conversion = ConvertOnPage(
        page, std::get<Globals>(ChoicesOn(page, browserCase.choices)), browserCase.texts);
    const BoxProblem first =
        conversion.problems.empty() ? BoxProblem{} : conversion.problems.front();
    return "{\"name\":" + JsonString(browserCase.name) +
           ",\"page\":" + std::to_string(browserCase.page) +
           ",\"choices\":" + ObjectJson(browserCase.choices) +
           ",\"texts\":" + ObjectJson(browserCase.texts) +
           ",\"result\":" + JsonString(conversion.result) +
           ",\"problem\":" + JsonString(first.message) +
           ",\"control\":" + JsonString(first.control) +
           ",\"reason\":" + JsonString(conversion.reason) + ",\"core\":" + core + "}";
}

std::vector<SpeedFormCase> SpeedFormCases() {
    using speed_cases::Question;
    std::vector<SpeedFormCase> cases;
    for (const speed_cases::SpeedCase& row : speed_cases::Cases()) {
        const auto unit =
            std::find_if(kDistanceUnits.begin(), kDistanceUnits.end(),
                         [&row](const DistanceUnit& known) { return known.name == row.unit; });
        JsonList texts = JsonObject();
        texts.text("cboScale", row.scale).text("txtDistance", row.distance);
        if (row.question == Question::Measured) {
            texts.text("txtSeconds", row.given);
        } else if (row.question == Question::Wanted) {
            texts.text("txtSpeed", row.given);
        }
        std::string expected = row.problem;
        for (const std::string& line : row.lines) {
            expected.append(expected.empty() ? "" : "\n").append(line);
        }
        cases.push_back({row.name,
                         JsonObject()
                             .number("optQuestion", static_cast<int>(row.question))
                             .number("optUnit", unit - kDistanceUnits.begin())
                             .number("optSpeedUnit", row.speedUnit == "kmh" ? 1 : 0)
                             .done(),
                         texts.done(), expected});
    }
    return cases;
}

std::string SpeedCasesJson() {
    JsonList cases = JsonArray();
    for (const SpeedFormCase& row : SpeedFormCases()) {
        cases.add(JsonObject()
                      .text("name", row.name)
                      .add("choices", row.choices)
                      .add("texts", row.texts)
                      .text("expected", row.expected)
                      .done());
    }
    return cases.done();
}
