#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Programs a test runs from outside, and the folders they write in.

// What a program did with a command line and a standard input.
struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs a program, without a shell, with `input` as its standard input.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input = {});

// The same in an environment of exactly these variables, each "NAME=value".
ProgramRun RunProgramIn(const std::vector<std::string>& environment, const std::string& program,
                        const std::vector<std::string>& arguments, const std::string& input = {});

// A folder of its own under the system's temporary folder, removed with
// everything in it when it goes.
class TemporaryFolder {
  public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    // Writes a file of that name into the folder and gives its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

  private:
    std::filesystem::path path_;
};
