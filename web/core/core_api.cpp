#include "web/core/core_api.h"

#include <optional>
#include <variant>

#include "engine/named_scales.h"
#include "engine/number_text.h"
#include "pages/converter_pages.h"
#include "tools/figures/pdf_file.h"
#include "tools/figures/svg_file.h"
#include "tools/rule/rule_form.h"
#include "tools/speed/speed_question.h"
#include "web/core/json_text.h"
#include "web/core/page_conversion.h"
#include "web/core/page_facts.h"
#include "web/core/tool_forms.h"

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

// Whether the choices pick the option `index` of `array`.
bool Chosen(const FlatObject& choices, std::string_view array, long long index) {
    return MemberNumber(choices, array) == index;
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

std::string ToolsCall() {
    static const std::string tools = ToolsJson();
    return tools;
}

std::string ScaleMeaningCall(std::string_view typed) {
    return JsonObject().text("meaning", ScaleMeaning(ReadScaleName(typed), typed)).done();
}

std::string SpeedCall(std::string_view choicesJson, std::string_view textsJson) {
    const std::optional<FlatObject> choices = ReadFlatObject(choicesJson);
    const std::optional<FlatObject> texts = ReadFlatObject(textsJson);
    if (!choices || !texts) {
        return JsonObject()
            .text("answer", "the choices and the texts must each be one JSON object")
            .done();
    }
    const std::string scale = MemberText(*texts, "cboScale");
    const std::string distance = MemberText(*texts, "txtDistance");
    const std::string seconds = MemberText(*texts, "txtSeconds");
    const std::string speed = MemberText(*texts, "txtSpeed");
    const long long unit = MemberNumber(*choices, "optUnit");
    const bool knownUnit = unit >= 0 && static_cast<std::size_t>(unit) < kDistanceUnits.size();
    const SpeedForm form{Chosen(*choices, "optQuestion", 1)   ? SpeedQuestion::Wanted
                         : Chosen(*choices, "optQuestion", 2) ? SpeedQuestion::Table
                                                              : SpeedQuestion::Measured,
                         scale,
                         distance,
                         knownUnit ? static_cast<std::size_t>(unit) : kFeet,
                         seconds,
                         speed,
                         Chosen(*choices, "optSpeedUnit", 1) ? SpeedUnit::Kmh : SpeedUnit::Mph};
    return JsonObject().text("answer", AnswerSpeedForm(form)).done();
}

std::string RuleCall(std::string_view choicesJson, std::string_view scale) {
    const FlatObject choices = ReadFlatObject(choicesJson).value_or(FlatObject{});
    const RuleFormSheet shown = SheetOfForm({scale, Chosen(choices, "optUnits", 1) ? 1 : 0,
                                             Chosen(choices, "optPaper", 1) ? 1 : 0,
                                             Chosen(choices, "optOrientation", 1) ? 1 : 0});
    JsonList json = JsonObject();
    json.text("meaning", shown.meaning);
    if (!shown.sheet) {
        return json.text("title", "")
            .text("width", "")
            .text("height", "")
            .text("svg", "")
            .text("pdf", "")
            .done();
    }
    const RuleSheet& sheet = *shown.sheet;
    return json.text("title", sheet.title)
        .text("width", NumberText(sheet.width))
        .text("height", NumberText(sheet.height))
        .text("svg", SheetSvg(sheet))
        .text("pdf", SheetPdf(sheet).value_or(""))
        .done();
}
