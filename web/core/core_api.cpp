#include "web/core/core_api.h"

#include "engine/named_scales.h"
#include "forms/form1_rows.h"
#include "pages/converter_pages.h"
#include "tools/figures/pdf_file.h"
#include "tools/figures/svg_file.h"
#include "tools/tool_list.h"

namespace {

const PageDescriptor* PageAt(int page) {
    const auto pages = ConverterPages();
    return page >= 0 && static_cast<std::size_t>(page) < pages.size() ? pages[page] : nullptr;
}

std::optional<Figure> FigureOf(std::string_view name, long long question, const FlatObject& texts,
                               const FlatObject& choices) {
    const ToolDescription* tool = FindTool(name);
    if (tool == nullptr || tool->figure == nullptr) {
        return std::nullopt;
    }
    return AnswerOf(*tool, FormOfPage(*tool, question, texts, choices)).figure;
}

}  // namespace

const Catalogue& CatalogueCall() {
    static const Catalogue catalogue{DRUBIN_VERSION_TEXT, std::string(kProgramTitle), PagesFacts(),
                                     ToolsFacts()};
    return catalogue;
}

std::vector<CaptionFacts> CaptionsCall(int page, const FlatObject& chosen) {
    const PageDescriptor* descriptor = PageAt(page);
    if (descriptor == nullptr) {
        return {};
    }
    const auto choices = ChoicesOn(*descriptor, chosen);
    if (!std::holds_alternative<Globals>(choices)) {
        return {};
    }
    return CaptionsOf(*descriptor, std::get<Globals>(choices));
}

PageConversion ConvertCall(int page, const FlatObject& chosen, const FlatObject& texts) {
    const PageDescriptor* descriptor = PageAt(page);
    if (descriptor == nullptr) {
        return {{}, {}, "there is no converter page " + std::to_string(page)};
    }
    const auto choices = ChoicesOn(*descriptor, chosen);
    if (const std::string* why = std::get_if<std::string>(&choices)) {
        return {{}, {}, *why};
    }
    return ConvertOnPage(*descriptor, std::get<Globals>(choices), texts);
}

std::string ScaleMeaningCall(std::string_view typed) {
    return ScaleMeaning(ReadScaleName(typed), typed);
}

ToolReply AnswerCall(std::string_view name, long long question, const FlatObject& texts,
                     const FlatObject& choices) {
    const ToolDescription* tool = FindTool(name);
    if (tool == nullptr) {
        return {{}, "there is no tool \"" + std::string(name) + "\"", std::nullopt};
    }
    ToolAnswer answer = AnswerOf(*tool, FormOfPage(*tool, question, texts, choices));
    ToolReply reply{std::move(answer.lines), std::move(answer.problem), std::nullopt};
    if (answer.figure) {
        const Figure& figure = *answer.figure;
        reply.figure = FigureShown{figure.title, figure.width, figure.height, SheetSvg(figure)};
    }
    return reply;
}

std::string FigurePdfCall(std::string_view tool, long long question, const FlatObject& texts,
                          const FlatObject& choices) {
    const std::optional<Figure> figure = FigureOf(tool, question, texts, choices);
    return figure ? SheetPdf(*figure).value_or(std::string()) : std::string();
}
