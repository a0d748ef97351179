// drubin-convert-reference KIND TEMPLATE OUTPUT: writes the manual page
// (KIND "manual") or the bash completion (KIND "completion") of drubin-convert
// from its template and the command table. Run when the program is built.

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/reference/completion_script.h"
#include "cli/reference/manual_page.h"

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 4) {
        std::cerr << "usage: drubin-convert-reference manual|completion TEMPLATE OUTPUT\n";
        return 2;
    }
    const std::string_view kind = arguments[1];
    std::ifstream input(arguments[2], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (!input) {
        std::cerr << "drubin-convert-reference: cannot read " << arguments[2] << "\n";
        return 1;
    }
    try {
        const std::string filled = kind == "manual" ? ManualPage(text) : CompletionScript(text);
        std::ofstream output(arguments[3], std::ios::binary);
        output << filled;
        output.close();
        if (!output) {
            std::cerr << "drubin-convert-reference: cannot write " << arguments[3] << "\n";
            return 1;
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "drubin-convert-reference: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
