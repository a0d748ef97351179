/*
 * Runs drubin-convert once: parses the arguments, then reports a usage error with a pointer to
 * help, or shows help or the version, or converts one set of values or a list. Results go to a
 * buffered standard output, messages to a buffered standard error, and the return value is the
 * exit status: 0, 1 on any failure, 2 on a usage error.
 */
#include "cli/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <variant>

#include "cli/arguments.h"
#include "cli/conversion.h"
#include "cli/help.h"
#include "cli/line_reader.h"
#include "cli/list_conversion.h"
#include "cli/output.h"
#include "engine/quoted.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr std::string_view kProgram = "drubin-convert: ";

// The hint names the command when the parser knew it, as in "drubin-convert to-scale --help",
// otherwise "drubin-convert --help".
int Usage(const UsageError& error, Output& messages) {
    const std::string command =
        error.command == nullptr ? std::string() : std::string(error.command->name) + " ";
    messages.Write(std::string(kProgram) + error.message + "\n");
    messages.Write(Fill(Translate("Try '{help}' for more information."),
                        {{"help", "drubin-convert " + command + "--help"}}) +
                   "\n");
    return kUsageError;
}

int ConvertOne(const Request& request, Output& results, Output& messages) {
    const Conversion conversion = ConvertValues(request, request.values);
    // A problem wins: nothing reaches standard output and the status is 1.
    if (!conversion.problem.empty()) {
        messages.Write(std::string(kProgram) + conversion.problem + "\n");
        return kFailed;
    }
    // A tool that writes a file says nothing when it worked.
    if (!conversion.result.empty()) {
        results.Write(conversion.result + "\n");
    }
    return kConverted;
}

// The list's file, or standard input; -1 after saying why the file cannot be read.
int OpenList(std::string_view file, Output& messages) {
    // An empty name means no --input was given; "-" names standard input explicitly.
    if (file.empty() || file == "-") {
        return STDIN_FILENO;
    }
    const int fd = ::open(std::string(file).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        messages.Write(std::string(kProgram) + Quoted(file) + ": " + std::strerror(errno) + "\n");
    }
    return fd;
}

int ConvertListFrom(const Request& request, Output& results, Output& messages) {
    const int fd = OpenList(request.inputFile, messages);
    if (fd < 0) {
        return kFailed;
    }
    // Whatever is converted is shown before the program waits for more input,
    // so that a list typed by hand answers line by line.
    LineReader lines([fd, &results, &messages](char* into, std::size_t size) -> long {
        results.Flush();
        messages.Flush();
        ssize_t count = 0;
        do {
            count = ::read(fd, into, size);
        } while (count < 0 && errno == EINTR);
        return count;
    });
    bool allConverted = ConvertList(request, lines, results, messages);
    // A read error is reported after whatever was converted, naming the file or standard input,
    // and makes the status 1.
    if (lines.ReadError() != 0) {
        const std::string_view name =
            request.inputFile.empty() ? Translate("standard input") : request.inputFile;
        messages.Write(std::string(kProgram) + Quoted(name) + ": " +
                       std::strerror(lines.ReadError()) + "\n");
        allConverted = false;
    }
    // Standard input stays open; only a descriptor this function opened is closed.
    if (fd != STDIN_FILENO) {
        ::close(fd);
    }
    return allConverted ? kConverted : kFailed;
}

int Perform(const Request& request, Output& results, Output& messages) {
    switch (request.action) {
        case Action::Help:
            results.Write(request.command == nullptr ? GeneralHelp()
                                                     : CommandHelp(*request.command));
            return kConverted;
        case Action::Version:
            results.Write(DRUBIN_VERSION_TEXT "\n");
            return kConverted;
        case Action::Convert:
            return ConvertOne(request, results, messages);
        case Action::ConvertList:
            return ConvertListFrom(request, results, messages);
    }
    // Reached only if the action holds none of the four enumerators.
    return kUsageError;
}

}  // namespace

int RunDrubinConvert(std::span<const std::string_view> arguments) {
    Output results(STDOUT_FILENO);
    Output messages(STDERR_FILENO);
    const auto parsed = ParseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return Usage(*error, messages);
    }
    int status = Perform(std::get<Request>(parsed), results, messages);
    // Flushed here, not by the destructor, so that a failed write is known while messages can
    // still report it.
    results.Flush();
    // Output to a full disk, say: every value converted, yet the status becomes 1.
    if (results.WriteError() != 0) {
        messages.Write(std::string(kProgram) +
                       Fill(Translate("cannot write the results: {reason}"),
                            {{"reason", std::strerror(results.WriteError())}}) +
                       "\n");
        status = kFailed;
    }
    return status;
}
