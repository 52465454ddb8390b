#include "platform/common/PictureSaving.h"

#include "runtime/storage/FileIo.h"

namespace platform::common {

std::optional<std::filesystem::path> savePictureInto(const std::filesystem::path& folder, const std::string& fileName,
                                                     std::span<const std::uint8_t> encoded)
{
    // A name from the app never picks another folder: no separators, no "." or "..".
    const std::filesystem::path name(fileName);
    if (fileName.empty() || name != name.filename() || fileName == "." || fileName == ".." ||
        fileName.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path target = folder / name;
    if (!runtime::writeFileAtomically(target, encoded).ok()) {
        return std::nullopt;
    }
    return target;
}

}  // namespace platform::common
