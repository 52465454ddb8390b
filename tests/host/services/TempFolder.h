#pragma once
/// A fresh folder for one test's stores and files, removed with everything in it at the end.

#include <filesystem>
#include <random>
#include <string>

namespace host::testing {

class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() / ("glimmer-services-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace host::testing
