#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A scratch folder for the files, programs and folders a test creates; it is
// removed with everything in it when the test ends.
class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(scratch_.isValid()); }

    std::filesystem::path folder(const std::string& name) {
        std::filesystem::path path = root() / name;
        std::filesystem::create_directories(path);
        return path;
    }

    std::filesystem::path file(
        const std::filesystem::path& path,
        std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write) {
        std::ofstream(path) << "#!/bin/sh\n";
        std::filesystem::permissions(path, permissions);
        return path;
    }

    std::filesystem::path program(const std::filesystem::path& path) {
        return file(path, std::filesystem::perms::owner_all);
    }

    std::filesystem::path root() const {
        return std::filesystem::path(scratch_.path().toStdString());
    }

  private:
    QTemporaryDir scratch_;
};

}  // namespace testing_support
