#include <emscripten/bind.h>

#include <string>

#include "web/core/core_api.h"

// The core's calls as the browser page sees them: createCore() gives an
// object with pages(), captions(), convert(), tools(), scaleMeaning(),
// speed() and rule().
namespace {

std::string Captions(int page, const std::string& choicesJson) {
    return CaptionsCall(page, choicesJson);
}

std::string Convert(int page, const std::string& choicesJson, const std::string& textsJson) {
    return ConvertCall(page, choicesJson, textsJson);
}

std::string Meaning(const std::string& typed) {
    return ScaleMeaningCall(typed);
}

std::string Speed(const std::string& choicesJson, const std::string& textsJson) {
    return SpeedCall(choicesJson, textsJson);
}

std::string Rule(const std::string& choicesJson, const std::string& scale) {
    return RuleCall(choicesJson, scale);
}

}  // namespace

EMSCRIPTEN_BINDINGS(drubin_core) {
    emscripten::function("pages", &PagesCall);
    emscripten::function("captions", &Captions);
    emscripten::function("convert", &Convert);
    emscripten::function("tools", &ToolsCall);
    emscripten::function("scaleMeaning", &Meaning);
    emscripten::function("speed", &Speed);
    emscripten::function("rule", &Rule);
}
