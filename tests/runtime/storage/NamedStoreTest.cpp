/*
 * Follows named stores from memory to disk and back: a store is opened by name, changed in memory,
 * and reaches its file only through flush(). A new NamedStores over the same folder stands for the
 * next run of the app, so what it finds is what was really saved. The remaining tests cover names
 * that make poor file names, files that cannot be read, and flushes that fail; in each of these,
 * existing data must survive and the problem must be told.
 */
#include "runtime/storage/NamedStores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/storage/FileIo.h"
#include "runtime/storage/TestFiles.h"

namespace runtime {
namespace {

class NamedStoreTest : public ::testing::Test {
protected:
    // Each call starts with nothing in memory and reads from the same folder. Messages from all
    // runs gather in one list, so a test that counts them per run clears it first.
    NamedStores stores()
    {
        return NamedStores::in(data.path(), [this](std::string_view m) { messages.emplace_back(m); });
    }
    std::filesystem::path storesFolder() const { return data / NamedStores::FOLDER; }

    /// Every file below the test's folder, relative to it.
    std::vector<std::string> filesOnDisk() const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().lexically_relative(data.path()).generic_string());
            }
        }
        // A directory is walked in no set order, so the list is sorted to be comparable.
        std::sort(files.begin(), files.end());
        return files;
    }

    TempFolder data;
    std::vector<std::string> messages;
};

TEST_F(NamedStoreTest, KeepsValuesAcrossRunsOnlyOnceFlushed)
{
    {
        // The block ends this run before the next begins, so its values can only come back from
        // the file.
        auto run = stores();
        NamedStore& store = run.open("Ashgrove");
        EXPECT_TRUE(store.empty());
        store.set("saveData", {{"matchThreeCount", 3}, {"boughtItem", {1, 4}}});
        store.set("scratch", "gone before the flush");
        EXPECT_TRUE(store.remove("scratch"));
        EXPECT_FALSE(store.remove("scratch"));
        EXPECT_EQ(&run.open("Ashgrove"), &store) << "one name, one store";
        ASSERT_TRUE(store.flush().ok());
        store.set("unflushed", true);
    }
    auto run = stores();
    NamedStore& store = run.open("Ashgrove");
    // "scratch" was removed before the flush and "unflushed" was set after it, so neither is in
    // the file. Ending a run does not save by itself.
    EXPECT_EQ(store.keys(), std::vector<std::string>{"saveData"});
    ASSERT_NE(store.find("saveData"), nullptr);
    EXPECT_EQ((*store.find("saveData"))["boughtItem"], nlohmann::json({1, 4}));
    EXPECT_TRUE(run.open("Fernhollow").empty()) << "stores do not share content";
    EXPECT_TRUE(messages.empty());
}

TEST_F(NamedStoreTest, EncodesEveryNameIntoOneFileInsideTheStoreFolder)
{
    // "a/b" and "a%2Fb" belong together: were the slash written as %2F and the percent sign left
    // alone, both would end in the same file.
    const std::vector<std::string> names = {"../../escape", "a/b", "a%2Fb", ".", "..", "C:\\x", "naïve name", "A"};
    {
        auto run = stores();
        for (const std::string& name : names) {
            run.open(name).set("name", name);
            ASSERT_TRUE(run.open(name).flush().ok()) << name;
        }
    }
    const auto files = filesOnDisk();
    ASSERT_EQ(files.size(), names.size()) << "no two names share a file";
    for (const std::string& file : files) {
        // "stores/" is seven characters long, so the search starts just after it; another slash
        // would mean a folder below.
        EXPECT_TRUE(file.starts_with("stores/") && file.find('/', 7) == std::string::npos) << file;
    }
    auto run = stores();
    for (const std::string& name : names) {
        ASSERT_NE(run.open(name).find("name"), nullptr) << name;
        EXPECT_EQ(*run.open(name).find("name"), name);
    }
}

TEST_F(NamedStoreTest, RefusesToSaveAStoreWithoutAUsableName)
{
    auto run = stores();
    // One name is empty and the other too long for a file name.
    for (const std::string& name : {std::string(), std::string(200, 'x')}) {
        NamedStore& store = run.open(name);
        store.set("k", 1);
        const Status flushed = store.flush();
        EXPECT_FALSE(flushed.ok());
        // Still marked as changed, so the value is not taken for saved.
        EXPECT_TRUE(store.changed());
    }
    // One message for each name, though each store was opened, set and flushed.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(storesFolder()));
}

TEST_F(NamedStoreTest, SetsAnUnreadableStoreAsideWithoutEverOverwritingOne)
{
    struct Case {
        const char* what;
        std::string content;
    };
    // Each fails for a reason of its own. The second is valid JSON but an array. The third is
    // valid too, but its value alone fills the limit, and the nine characters around it take the
    // file over. The last needs its length given because it begins with a zero byte.
    const std::vector<Case> cases = {
        {"truncated", R"({"saveData": {"a": )"},
        {"not a table", "[1, 2, 3]"},
        {"too large", "{\"k\": \"" + std::string(NamedStores::DEFAULT_MAX_BYTES, 'x') + "\"}"},
        {"not text", std::string("\x00\xff\xfe", 3)},
    };
    const auto file = storesFolder() / "Briarstone.json";
    std::vector<std::string> keptAs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        writeText(file, c.content);
        auto run = stores();
        NamedStore& store = run.open("Briarstone");
        EXPECT_TRUE(store.empty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("Briarstone"), std::string::npos) << messages[0];
        // The damaged file has been moved away already on opening, before anything new is saved,
        // so the flush below cannot overwrite it.
        EXPECT_FALSE(std::filesystem::exists(file));
        store.set("fresh", 1);
        ASSERT_TRUE(store.flush().ok());
        // Clears the name for the next round but leaves the files set aside, so each later round
        // meets names that are already taken.
        std::filesystem::remove(file);
        keptAs.push_back(messages[0]);
    }
    // Each damaged file survives, unchanged, under a name of its own.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The first has no number and the count goes on from two: .unreadable, .unreadable-2,
        // .unreadable-3, .unreadable-4. Checking after all the rounds shows that no later file
        // replaced an earlier one.
        const std::string aside =
            i == 0 ? "Briarstone.json.unreadable" : "Briarstone.json.unreadable-" + std::to_string(i + 1);
        EXPECT_EQ(readText(storesFolder() / aside), cases[i].content) << aside;
        EXPECT_NE(keptAs[i].find(aside), std::string::npos) << keptAs[i];
    }
}

TEST_F(NamedStoreTest, ReportsAFailedFlushAndWritesAgainOnTheNextOne)
{
    auto run = stores();
    NamedStore& store = run.open("Fernhollow");
    store.set("saveData", 7);
    // A folder where the store's file belongs cannot be replaced by a file, whoever runs the test.
    std::filesystem::create_directories(storesFolder() / "Fernhollow.json" / "blocker");
    const Status failed = store.flush();
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error().find("Fernhollow"), std::string::npos) << failed.error();
    EXPECT_TRUE(store.changed());
    // Only regular files are listed, so the folders that block the store do not show up here.
    EXPECT_EQ(filesOnDisk(), std::vector<std::string>{}) << "no temporary file is left behind";

    std::filesystem::remove_all(storesFolder() / "Fernhollow.json");
    // Nothing was set since the failure: the store kept its value and its changed mark, and those
    // alone make this flush write.
    ASSERT_TRUE(store.flush().ok());
    EXPECT_FALSE(store.changed());
    // Read through a fresh run, so the 7 comes from the file and not from the store still in
    // memory.
    EXPECT_EQ(*stores().open("Fernhollow").find("saveData"), 7);
}

}  // namespace
}  // namespace runtime
