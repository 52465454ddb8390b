/*
 * Checks how file names are flattened for storage and that FileStorage finds again what it wrote.
 * Each fixture test works in a temporary directory of its own, with the storage one level down so
 * that a file written outside it would be noticed.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "host/core/FileStorage.h"

namespace {

namespace fs = std::filesystem;

class FileStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("glimmer-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name.
        fs::remove_all(root);
        fs::create_directories(root / "storage");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST(StoredFileNameTest, ReplacesTheFirstSeparatorsAndNeverLeadsOutside)
{
    EXPECT_EQ(host::storedFileName("levels/day/3.xml"), "levels_day/3.xml");
    EXPECT_EQ(host::storedFileName("a\\b\\c"), "a_b\\c");
    EXPECT_EQ(host::storedFileName("combopicker.ghm"), "combopicker.ghm");
    EXPECT_EQ(host::storedFileName("/etc/passwd"), "_etc/passwd");
    EXPECT_EQ(host::storedFileName("../up"), ".._up") << "the first separator is gone, so this stays inside";
    // The check applies after the first separator is replaced: "a/../../x" becomes "a_../../x",
    // which still has a ".." part. Parts that are empty or "." are refused too, so "a/b/" fails
    // for its trailing separator.
    for (auto outside : {"", "a/../../x", "a/b/../../../x", "a/b//c", "x/y/./z", "..", "a/b/"}) {
        EXPECT_EQ(host::storedFileName(outside), std::nullopt) << outside;
    }
}

TEST_F(FileStorageTest, PrefersTheStoredCopyAndFindsWhatStoreFileWrote)
{
    host::FileStorage storage(root / "storage");
    // Nothing is stored yet, so the name comes back unchanged; a refused name is treated the same
    // way below.
    EXPECT_EQ(storage.getFilePath("levels/3.xml"), "levels/3.xml");
    const std::uint8_t bytes[] = {'<', 'a', '/', '>'};
    ASSERT_TRUE(storage.storeFile("levels/3.xml", bytes));
    EXPECT_TRUE(fs::exists(root / "storage" / "levels_3.xml"));
    EXPECT_EQ(storage.getFilePath("levels/3.xml"), (root / "storage" / "levels_3.xml").string());
    EXPECT_TRUE(storage.storeFile("../inside", bytes));
    EXPECT_TRUE(fs::exists(root / "storage" / ".._inside"));
    EXPECT_FALSE(storage.storeFile("a/../../escape", bytes));
    EXPECT_FALSE(fs::exists(root / "escape"));
    EXPECT_EQ(storage.getFilePath("a/../../escape"), "a/../../escape");
}

}  // namespace
