#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/web/cases_json/browser_cases.h"

// Writes conversions for the browser tests and the check of the WebAssembly
// core to standard output, as one JSON array (see browser_cases.h):
//   web_cases_json                    every case of the shared tables, the
//                                     German ones after them
//   web_cases_json --inputs FOLDER... every line of the stored inputs there
//   web_cases_json --tools            every tool's cases (ToolCasesJson)
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::vector<BrowserCase> cases;
    if (arguments.size() == 1 && arguments.front() == "--tools") {
        const std::string json = ToolCasesJson() + "\n";
        std::fwrite(json.data(), 1, json.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (arguments.empty()) {
        cases = TableCases();
        const std::vector<BrowserCase> german = GermanTableCases();
        cases.insert(cases.end(), german.begin(), german.end());
    } else if (arguments.front() == "--inputs") {
        cases = CorpusCases({arguments.begin() + 1, arguments.end()});
    } else {
        std::fprintf(stderr, "usage: web_cases_json [--inputs FOLDER... | --tools]\n");
        return 2;
    }
    std::string json = "[";
    for (const BrowserCase& browserCase : cases) {
        json.append(json.size() > 1 ? ",\n" : "\n").append(CaseJson(browserCase));
    }
    json.append("\n]\n");
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
