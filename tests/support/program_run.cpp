/*
 * Runs an outside program without a shell and collects its exit status, standard output and
 * standard error. RunProgramIn makes a TemporaryFolder and writes the input there as a file. A
 * forked child opens that file and two output files in place of its standard streams, then calls
 * execve. The parent waits and reads the two files back before the folder is removed.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The pointers execve takes: one to each text, then a null one.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    // The pointers point into the texts' own buffers, so the texts must outlive them and must not
    // change size; the caller keeps both vectors alive until execve.
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the XXXXXX in place, which is why it takes the string's writable buffer; on
    // success the pattern holds the name of the folder it created.
    std::string pattern = (std::filesystem::temp_directory_path() / "drubin-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::string& name,
                                             const std::string& content) const {
    std::filesystem::path file = path_ / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when its path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input) {
    std::vector<std::string> environment;
    // environ holds the calling process's own variables, so RunProgram passes the test's
    // environment on unchanged.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    return RunProgramIn(environment, program, arguments, input);
}

// The standard streams go through files rather than pipes, so that neither
// side can block the other however much it writes.
ProgramRun RunProgramIn(const std::vector<std::string>& environment, const std::string& program,
                        const std::vector<std::string>& arguments, const std::string& input) {
    const TemporaryFolder folder;
    const std::filesystem::path in = folder.Write("in", input);
    const std::filesystem::path out = folder.path() / "out";
    const std::filesystem::path err = folder.path() / "err";

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers = Pointers(argv);
    // The copy gives Pointers strings it may point into writably.
    std::vector<std::string> variables = environment;
    std::vector<char*> variablePointers = Pointers(variables);

    const pid_t child = ::fork();
    if (child == 0) {
        const int inFd = ::open(in.c_str(), O_RDONLY);
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // In the child, any failure to open or redirect a stream, or a failed execve, ends it at
        // once with status 127. _exit skips the parent's exit handlers. The program name is used
        // as a path, with no search.
        if (inFd < 0 || outFd < 0 || errFd < 0 || ::dup2(inFd, STDIN_FILENO) < 0 ||
            ::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0) {
            ::_exit(127);
        }
        ::execve(pointers[0], pointers.data(), variablePointers.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    // If fork or waitpid fails, the default run comes back: status -1 with no output.
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return run;
    }
    // A child ended by a signal is reported as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}
