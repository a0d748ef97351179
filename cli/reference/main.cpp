// drubin-convert-reference manual LANGUAGE OUTPUT: writes the manual page of
// drubin-convert in that language ("en", or one of po/LINGUAS).
// drubin-convert-reference completion TEMPLATE OUTPUT: writes its bash
// completion from the template. Both come from the command table; run when the
// program is built.

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/reference/completion_script.h"
#include "cli/reference/manual_page.h"
#include "language/translation.h"

namespace {

std::string CompletionFrom(const char* scriptTemplate) {
    std::ifstream input(scriptTemplate, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (!input) {
        throw std::runtime_error(std::string("cannot read ") + scriptTemplate);
    }
    return CompletionScript(text);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 4 || (std::string_view(arguments[1]) != "manual" &&
                                  std::string_view(arguments[1]) != "completion")) {
        std::cerr << "usage: drubin-convert-reference manual LANGUAGE OUTPUT\n"
                     "       drubin-convert-reference completion TEMPLATE OUTPUT\n";
        return 2;
    }
    try {
        std::string filled;
        if (std::string_view(arguments[1]) == "manual") {
            UseLanguage(arguments[2]);
            if (CurrentLanguage() != arguments[2]) {
                throw std::runtime_error(std::string("the program does not speak ") + arguments[2]);
            }
            filled = ManualPage();
        } else {
            filled = CompletionFrom(arguments[2]);
        }
        std::ofstream output(arguments[3], std::ios::binary);
        output << filled;
        output.close();
        if (!output) {
            throw std::runtime_error(std::string("cannot write ") + arguments[3]);
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "drubin-convert-reference: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
