#include "web/core/core_api.h"

#include <optional>
#include <variant>

#include "pages/converter_pages.h"
#include "web/core/json_text.h"
#include "web/core/page_conversion.h"
#include "web/core/page_facts.h"

namespace {

bool IsPage(int page) {
    return page >= 0 && static_cast<std::size_t>(page) < ConverterPages().size();
}

std::string ConversionJson(const PageConversion& conversion) {
    std::string problems;
    for (const BoxProblem& problem : conversion.problems) {
        problems.append(problems.empty() ? "" : ",")
            .append("{\"control\":" + JsonString(problem.control) +
                    ",\"message\":" + JsonString(problem.message) + "}");
    }
    return "{\"result\":" + JsonString(conversion.result) + ",\"problems\":[" + problems +
           "],\"reason\":" + JsonString(conversion.reason) + "}";
}

std::string Refusal(std::string reason) {
    return ConversionJson({{}, {}, std::move(reason)});
}

}  // namespace

std::string PagesCall() {
    static const std::string pages = PagesJson(DRUBIN_VERSION_TEXT);
    return pages;
}

std::string CaptionsCall(int page, std::string_view choicesJson) {
    const std::optional<FlatObject> chosen = ReadFlatObject(choicesJson);
    if (!IsPage(page) || !chosen) {
        return "{}";
    }
    const auto choices = ChoicesOn(PageLayout(static_cast<std::size_t>(page)), *chosen);
    if (!std::holds_alternative<Globals>(choices)) {
        return "{}";
    }
    return CaptionsJson(static_cast<std::size_t>(page), std::get<Globals>(choices));
}

std::string ConvertCall(int page, std::string_view choicesJson, std::string_view textsJson) {
    if (!IsPage(page)) {
        return Refusal("there is no converter page " + std::to_string(page));
    }
    const std::optional<FlatObject> chosen = ReadFlatObject(choicesJson);
    const std::optional<FlatObject> texts = ReadFlatObject(textsJson);
    if (!chosen || !texts) {
        return Refusal("the choices and the texts must each be one JSON object");
    }
    const PageLayout layout(static_cast<std::size_t>(page));
    const auto choices = ChoicesOn(layout, *chosen);
    if (const std::string* why = std::get_if<std::string>(&choices)) {
        return Refusal(*why);
    }
    return ConversionJson(ConvertOnPage(layout, std::get<Globals>(choices), *texts));
}
