#include <emscripten/bind.h>

#include <string>

#include "web/core/core_api.h"

// The core's calls as the browser page sees them: createCore() gives an
// object with pages(), captions() and convert().
namespace {

std::string Captions(int page, const std::string& choicesJson) {
    return CaptionsCall(page, choicesJson);
}

std::string Convert(int page, const std::string& choicesJson, const std::string& textsJson) {
    return ConvertCall(page, choicesJson, textsJson);
}

}  // namespace

EMSCRIPTEN_BINDINGS(drubin_core) {
    emscripten::function("pages", &PagesCall);
    emscripten::function("captions", &Captions);
    emscripten::function("convert", &Convert);
}
