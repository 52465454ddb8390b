/*
 * Tests two folder rules on real directories below the temporary folder: which names a picture may
 * be saved under, and where the package is looked for from the executable's path. Each test works
 * in a root named after the process and clears it at both ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/common/PackageFolder.h"
#include "platform/common/PictureSaving.h"

namespace platform::common {
namespace {

namespace fs = std::filesystem;

TEST(PictureSaving, APictureIsSavedOnlyUnderAPlainName)
{
    const fs::path root = fs::temp_directory_path() / fs::path("glimmer-pictures-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G'};
    // Neither the root nor "Documents" exists at this point, so saving has to create the folders
    // on the way.
    const auto saved = savePictureInto(root / "Documents", "scene.png", bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, root / "Documents" / "scene.png");
    EXPECT_EQ(fs::file_size(*saved), bytes.size());
    // Names that are no single plain file name are refused, among them one with a backslash, which
    // POSIX itself would allow.
    for (const std::string bad : {"", ".", "..", "../scene.png", "sub/scene.png", "/tmp/scene.png", "a\\b.png"}) {
        EXPECT_FALSE(savePictureInto(root / "Documents", bad, bytes)) << bad;
    }
    // The return value alone would not show a stray write. One entry in each folder proves that
    // the refused names left nothing behind, such as a "scene.png" one level up.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "Documents"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
    fs::remove_all(root);
}

TEST(PackageFolder, ThePackageLiesBesideTheExecutable)
{
    const fs::path root = fs::temp_directory_path() / fs::path("glimmer-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "build" / "bin");
    fs::create_directories(root / "build" / "package");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "glimmerhall");
    fs::create_directories(root / "bare" / "bin");

    // No executable is created in these folders, so the answer has to come from the path given and
    // the folders around it.
    EXPECT_EQ(packageFolder(std::nullopt, root / "build" / "bin" / "glimmerhall"), root / "build" / "package");
    EXPECT_EQ(packageFolder(std::nullopt, root / "usr" / "bin" / "glimmerhall"),
              root / "usr" / "share" / "glimmerhall");
    // Neither exists: the build's place is named, so that the message says where the package was looked for.
    EXPECT_EQ(packageFolder(std::nullopt, root / "bare" / "bin" / "glimmerhall"), root / "bare" / "package");
    // A folder given outright wins even though the build's own package exists, and comes back
    // unchanged.
    EXPECT_EQ(packageFolder("/opt/package", root / "build" / "bin" / "glimmerhall"), fs::path("/opt/package"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform::common
