#pragma once
/// A fresh folder under the system's temporary folder that goes, with everything in it, when this does: the data
/// folder of a run that was given none.

#include <filesystem>
#include <string>

namespace drive {

class ScratchFolder {
public:
    /// Makes "<temp>/<prefix>-XXXXXX"; an empty path when it cannot be made.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool made() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

}  // namespace drive
