/*
 * Pairs mkdtemp in the constructor with remove_all in the destructor; an empty path means there is
 * nothing to remove.
 */
#include "drive/ScratchFolder.h"

#include <cstdlib>
#include <system_error>

namespace drive {

ScratchFolder::ScratchFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    }
}

ScratchFolder::~ScratchFolder()
{
    if (!path_.empty()) {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace drive
