#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/line_reader.h"
#include "cli/list_conversion.h"
#include "cli/output.h"
#include "fuzz/fuzz_target.h"

// The list reading of drubin-convert on any bytes. The first byte picks the
// page's command, whether --tsv is given, and how many bytes each read delivers (so
// that lines and "\r\n" fall across reads at every place); the rest is the list.
// What must hold: the line reader hands out exactly the lines of the input,
// and the list gives exactly one output line per input line, with --tsv
// starting with the input line.
namespace {

struct ListInput {
    const Command* command = nullptr;
    bool tsv = false;
    std::size_t readSize = 1;
    std::string_view list;
};

// The commands of the window's pages, which come first in the table: the
// inputs kept in the corpus name the page their first byte picks.
std::span<const Command> PageCommands() {
    const std::span<const Command> commands = Commands();
    const auto tools = std::find_if(commands.begin(), commands.end(),
                                    [](const Command& command) { return command.page == nullptr; });
    return commands.first(static_cast<std::size_t>(tools - commands.begin()));
}

ListInput ReadListInput(std::string_view bytes) {
    const std::span<const Command> commands = PageCommands();
    const auto first = static_cast<unsigned char>(bytes.empty() ? 0 : bytes.front());
    return {&commands[first % commands.size()], (first & 0x08) != 0, std::size_t{1} + first / 16,
            bytes.substr(std::min<std::size_t>(1, bytes.size()))};
}

// The text split at "\n", a last line without one kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The lines as the reader must give them: one "\r" before a "\n" dropped.
std::vector<std::string_view> ExpectedLines(std::string_view list) {
    std::vector<std::string_view> lines = SplitLines(list);
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    return lines;
}

LineReader::Source PiecesOf(std::string_view list, std::size_t readSize) {
    return [list, readSize](char* into, std::size_t size) mutable {
        const std::size_t count = std::min({size, readSize, list.size()});
        list.copy(into, count);
        list.remove_prefix(count);
        return static_cast<long>(count);
    };
}

void CheckLineReader(const ListInput& input) {
    const std::vector<std::string_view> expected = ExpectedLines(input.list);
    LineReader reader(PiecesOf(input.list, input.readSize));
    std::size_t count = 0;
    while (const std::optional<LineReader::Line> line = reader.Next()) {
        if (count == expected.size()) {
            StopOnFault("the reader gave more lines than the input has");
        }
        if (line->tooLong || line->text != expected[count]) {
            StopOnFault("line " + std::to_string(count + 1) + " read differently");
        }
        ++count;
    }
    if (count != expected.size()) {
        StopOnFault("the reader lost lines");
    }
}

// Everything written to a file held in memory, so that the output can be read back.
class MemoryFile {
  public:
    MemoryFile() : fd_(memfd_create("list", 0)) {
        if (fd_ < 0) {
            StopOnFault("no memory file");
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(fd_); }

    int Fd() const { return fd_; }

    std::string Contents() const {
        std::string contents(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        if (pread(fd_, contents.data(), contents.size(), 0) !=
            static_cast<ssize_t>(contents.size())) {
            StopOnFault("the memory file cannot be read back");
        }
        return contents;
    }

  private:
    int fd_;
};

void CheckListConversion(const ListInput& input) {
    std::vector<std::string_view> arguments{input.command->name, "-"};
    if (input.tsv) {
        arguments.emplace_back("--tsv");
    }
    const auto parsed = ParseArguments(arguments);
    if (!std::holds_alternative<Request>(parsed)) {
        StopOnFault("the list arguments were refused");
    }
    MemoryFile resultFile;
    MemoryFile messageFile;
    {
        LineReader reader(PiecesOf(input.list, input.readSize));
        Output results(resultFile.Fd());
        Output messages(messageFile.Fd());
        ConvertList(std::get<Request>(parsed), reader, results, messages);
    }
    const std::string messageText = messageFile.Contents();
    for (std::string_view message : SplitLines(messageText)) {
        if (!message.starts_with("line ")) {
            StopOnFault("a message that names no line");
        }
    }
    const std::vector<std::string_view> lines = ExpectedLines(input.list);
    const std::string resultText = resultFile.Contents();
    const std::vector<std::string_view> written = SplitLines(resultText);
    if (written.size() != lines.size()) {
        StopOnFault(std::to_string(lines.size()) + " input lines gave " +
                    std::to_string(written.size()) + " output lines");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (input.tsv && !written[i].starts_with(lines[i])) {
            StopOnFault("output line " + std::to_string(i + 1) + " does not start with its input");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ListInput input = ReadListInput({reinterpret_cast<const char*>(data), size});
    CheckLineReader(input);
    CheckListConversion(input);
    return 0;
}
