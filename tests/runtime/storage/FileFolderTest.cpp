/*
 * Checks the path rule and the two file stores that take relative paths: packaged files, which are
 * read below a root, and app storage, which is also written. Each test works in a temporary folder
 * and tries paths that lead out of the root next to plain ones. Refusals come back as failed
 * results, not as exceptions.
 */
#include "runtime/storage/AppStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/storage/PackagedFiles.h"
#include "runtime/storage/RelativePath.h"
#include "runtime/storage/TestFiles.h"

namespace runtime {
namespace {

// Borrows the text without copying it, so the text must outlive the span; the literals passed here
// do.
std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string textOf(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST(RelativePath, AllowsPlainRelativePathsOnly)
{
    for (const char* good : {"a", "assets/Json/Scenes.txt", "x/.hidden", "a..b/c"}) {
        EXPECT_TRUE(checkRelativePath(good).ok()) << good;
    }
    // The last entry needs its length given: built from the bare literal, the string would end at
    // the zero byte and become "a", which is allowed.
    const std::vector<std::string> refused = {"",    "/etc/passwd", "../x", "a/../../x", "a/..",
                                              "./a", "a//b",        "a/",   "a\\b",      std::string("a\0b", 3)};
    for (const std::string& bad : refused) {
        EXPECT_FALSE(checkRelativePath(bad).ok()) << bad;
    }
    // Each character is fine by itself, so only the length can be the reason for refusal.
    EXPECT_FALSE(checkRelativePath(std::string(MAX_RELATIVE_PATH + 1, 'a')).ok());
}

TEST(FileFolder, ReadsPackagedFilesWithinTheRootAndTheLimit)
{
    TempFolder root;
    writeText(root / "package/assets/Json/Scenes.txt", "{}");
    // A real file just outside the root: when reading it fails, a missing file cannot be the
    // cause.
    writeText(root / "secret.txt", "outside");
    PackagedFiles package(root / "package");

    EXPECT_EQ(textOf(*package.read("assets/Json/Scenes.txt")), "{}");
    EXPECT_TRUE(package.exists("assets/Json/Scenes.txt"));
    EXPECT_FALSE(package.exists("assets/Json")) << "a folder is no file";
    EXPECT_FALSE(package.read("../secret.txt").ok());
    EXPECT_FALSE(package.read((root / "secret.txt").string()).ok());
    EXPECT_FALSE(package.read("assets/missing.txt").ok());
    EXPECT_FALSE(package.read("assets/Json").ok());

    // The file holds two bytes, one more than this limit. The read fails as a whole rather than
    // returning the first byte, and the error names the file.
    const auto tooLarge = package.read("assets/Json/Scenes.txt", 1);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_NE(tooLarge.error().find("Scenes.txt"), std::string::npos) << tooLarge.error();
}

TEST(AppStorage, WritesReplacesListsAndRemovesFiles)
{
    TempFolder data;
    AppStorage storage = AppStorage::in(data.path());
    EXPECT_TRUE(storage.list().empty()) << "app storage that was never written is empty";

    ASSERT_TRUE(storage.write("game_ashgrove.ghm", bytesOf("old")).ok());
    ASSERT_TRUE(storage.write("game_ashgrove.ghm", bytesOf("new")).ok());
    // The folders in between do not exist yet, so the write has to make them.
    ASSERT_TRUE(storage.write("levels/2024/day1.xml", bytesOf("<day/>")).ok());
    EXPECT_EQ(textOf(*storage.read("game_ashgrove.ghm")), "new");
    EXPECT_EQ(storage.list(), (std::vector<std::string>{"game_ashgrove.ghm", "levels/2024/day1.xml"}));
    // Listing a folder still gives paths from the storage root, so a listed name can be passed
    // straight to read or remove.
    EXPECT_EQ(storage.list("levels"), std::vector<std::string>{"levels/2024/day1.xml"});

    EXPECT_FALSE(storage.write("../stores/Ashgrove.json", bytesOf("x")).ok());
    // A refused write must leave no trace either, not even the folder its path names.
    EXPECT_FALSE(std::filesystem::exists(data / "stores"));
    EXPECT_FALSE(storage.remove("levels").ok()) << "remove takes files, not folders";

    ASSERT_TRUE(storage.remove("game_ashgrove.ghm").ok());
    EXPECT_TRUE(storage.remove("game_ashgrove.ghm").ok()) << "removing what is gone succeeds";
    EXPECT_FALSE(storage.exists("game_ashgrove.ghm"));
    EXPECT_EQ(storage.list(), std::vector<std::string>{"levels/2024/day1.xml"});
}

}  // namespace
}  // namespace runtime
