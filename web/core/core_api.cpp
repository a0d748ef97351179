/*
 * Implements the calls the browser page makes into the core: each looks up a converter page by
 * index or a tool by name, reads typed texts with the language's decimal mark, runs the engine and
 * packs the result into the plain records the bindings send back. Lookups that fail give an empty
 * result or a reason text instead of a value. The language in use is shared state every call
 * reads; LanguagesCall changes it briefly and restores it.
 */
#include "web/core/core_api.h"

#include <map>

#include "engine/named_scales.h"
#include "engine/wording.h"
#include "forms/form1_rows.h"
#include "language/translation.h"
#include "pages/converter_pages.h"
#include "tools/figures/pdf_file.h"
#include "tools/figures/svg_file.h"
#include "tools/tool_list.h"
#include "web/core/captions.h"

namespace {

// The texts typed into the page as the engine reads them: a German "2,5" is
// two and a half. Every typed text the core is given passes here.
FlatObject AsRead(FlatObject typed) {
    // Only text members are rewritten; whole-number members pass unchanged.
    for (auto& [control, member] : typed) {
        if (std::string* text = std::get_if<std::string>(&member)) {
            *text = ReadDecimalMark(*text);
        }
    }
    return typed;
}

std::string AsRead(std::string_view typed) {
    return ReadDecimalMark(typed);
}

const PageDescriptor* PageAt(int page) {
    const auto pages = ConverterPages();
    // A negative index or one past the last page gives null, which each caller turns into its
    // empty or failing result.
    return page >= 0 && static_cast<std::size_t>(page) < pages.size() ? pages[page] : nullptr;
}

std::optional<Figure> FigureOf(std::string_view name, long long question, const FlatObject& texts,
                               const FlatObject& choices) {
    const ToolDescription* tool = FindTool(name);
    if (tool == nullptr || tool->figure == nullptr) {
        return std::nullopt;
    }
    // The tool's whole answer is worked out and only its figure kept; a tool with no figure
    // returns nothing before any answer is worked out.
    return AnswerOf(*tool, FormOfPage(*tool, question, texts, choices)).figure;
}

}  // namespace

std::vector<LanguageFacts> LanguagesCall() {
    const std::string inUse(CurrentLanguage());
    std::vector<LanguageFacts> languages;
    for (const std::string_view code : Languages()) {
        // Each language is switched on in turn so its own catalogue translates its name; restoring
        // the language afterwards is required, or every later call would answer in the last
        // language listed.
        UseLanguage(code);
        // Translators: the name of this catalogue's language in that language,
        // as the browser page's switch of languages offers it: "Deutsch".
        const std::string_view name = TranslateInContext("the language's own name", "English");
        languages.push_back({std::string(code), std::string(name)});
    }
    UseLanguage(inUse);
    return languages;
}

const Catalogue& CatalogueCall() {
    // Each language's, made when the page first asks in that language.
    static std::map<std::string, Catalogue, std::less<>> catalogues;
    const std::string_view language = CurrentLanguage();
    auto made = catalogues.find(language);
    if (made == catalogues.end()) {
        // Translators: below the browser page, {version} its number: "Version 4.2.4".
        std::string version = Fill(Translate("Version {version}"), {{"version", DRUBIN_VERSION}});
        Catalogue catalogue{std::move(version), ShownText(kProgramTitle), PagesFacts(),
                            ToolsFacts()};
        made = catalogues.emplace(std::string(language), std::move(catalogue)).first;
    }
    return made->second;
}

std::vector<CaptionFacts> CaptionsCall(int page, const FlatObject& chosen) {
    const PageDescriptor* descriptor = PageAt(page);
    if (descriptor == nullptr) {
        return {};
    }
    const auto choices = ChoicesOn(*descriptor, chosen);
    // Choices the page cannot use give a reason text instead of Globals; captions then give
    // nothing rather than that reason.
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
    // Only the typed texts pass through AsRead; the chosen indexes are whole numbers and need no
    // reading.
    return ConvertOnPage(*descriptor, std::get<Globals>(choices), AsRead(texts));
}

std::string ScaleMeaningCall(std::string_view typed) {
    const std::string read = AsRead(typed);
    // The text is read once, and that same reading both names the scale and is handed to
    // ScaleMeaning.
    return ScaleMeaning(ReadScaleName(read), read);
}

ToolReply AnswerCall(std::string_view name, long long question, const FlatObject& texts,
                     const FlatObject& choices) {
    const ToolDescription* tool = FindTool(name);
    if (tool == nullptr) {
        return {{}, "there is no tool \"" + std::string(name) + "\"", std::nullopt};
    }
    ToolAnswer answer = AnswerOf(*tool, FormOfPage(*tool, question, AsRead(texts), choices));
    ToolReply reply{std::move(answer.lines), std::move(answer.problem), std::nullopt};
    if (answer.figure) {
        const Figure& figure = *answer.figure;
        // The figure is drawn as SVG here for the page to show; a PDF is made only when
        // FigurePdfCall asks for one.
        reply.figure = FigureShown{figure.title, figure.width, figure.height, SheetSvg(figure)};
    }
    return reply;
}

std::string FigurePdfCall(std::string_view tool, long long question, const FlatObject& texts,
                          const FlatObject& choices) {
    const std::optional<Figure> figure = FigureOf(tool, question, AsRead(texts), choices);
    // No tool, no figure, or no PDF from SheetPdf all give an empty text.
    return figure ? SheetPdf(*figure).value_or(std::string()) : std::string();
}
