#pragma once
/// The plain files that ship in the package beside the executable, read-only and by relative path.

#include "runtime/storage/FileFolder.h"

namespace runtime {

class PackagedFiles : public FileFolder {
public:
    using FileFolder::FileFolder;
};

}  // namespace runtime
