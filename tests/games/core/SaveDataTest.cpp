/*
 * Checks that SaveData carries a record from one run to the next through NamedStores on a
 * temporary folder. A run is played by a NamedStores object with a SaveData on top; a second pair
 * on the same folder stands for the next run. Log lines are gathered by the fixture, so the tests
 * can also tell when a load or save had something to report.
 */
#include "games/core/SaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"

namespace games {
namespace {

RecordLayout layout()
{
    RecordLayout small;
    small.sceneCount = 2;
    small.modeCount = 4;
    small.completionModes = {HoType::IMAGES};
    small.summedModes = {HoType::IMAGES};
    return small;
}

struct SaveFixture : ::testing::Test {
    runtime::TempFolder data;
    RecordLayout small = layout();
    std::vector<std::string> logged;

    SaveData saveIn(runtime::NamedStores& stores)
    {
        // The line arrives as a view, so it is copied into a string that can be kept after the
        // call.
        return SaveData(stores, "Testgame", small, [this](std::string_view line) { logged.emplace_back(line); });
    }
};

TEST_F(SaveFixture, ARecordSavedIsTheRecordTheNextRunLoads)
{
    {
        runtime::NamedStores stores(data.path());
        SaveData save = saveIn(stores);
        // An empty store yields no record, and that is no cause for a log line, as the check of
        // the log further down shows.
        EXPECT_FALSE(save.loadData());
        GameInfo record(small);
        record.sceneInfo[1].score = {300, 0, 0, 0};
        record.scoreStoryMode = 77;
        EXPECT_TRUE(save.saveData(record));
    }
    // The first stores are gone with their block, so the record can only come from what was
    // written to the folder.
    runtime::NamedStores stores(data.path());
    SaveData save = saveIn(stores);
    const auto loaded = save.loadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getTotalScore(), 300U);
    EXPECT_EQ(loaded->scoreStoryMode, 77U);
    EXPECT_TRUE(logged.empty());

    save.destroySO();
    EXPECT_FALSE(save.loadData());
}

TEST_F(SaveFixture, AStoredRecordThatBreaksTheSchemaIsMendedAndTold)
{
    {
        runtime::NamedStores stores(data.path());
        // The store name must match the one saveIn uses, or the load would find nothing.
        stores.open("Testgame").set(SaveData::KEY, {{"sceneInfo", {{{"starsNum", 9}}}}, {"difficultLevel", -2}});
        ASSERT_TRUE(stores.open("Testgame").flush());
    }
    runtime::NamedStores stores(data.path());
    const auto loaded = saveIn(stores).loadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->sceneInfo.size(), 2U);
    EXPECT_EQ(loaded->sceneInfo[0].starsNum, 3U);
    EXPECT_EQ(loaded->difficultLevel, DifficultLevel::CASUAL);
    // One line each for the scene list padded from 1 to 2, the stars cut from 9 to 3 and the
    // difficulty raised from -2 to CASUAL.
    EXPECT_EQ(logged.size(), 3U);
}

TEST_F(SaveFixture, AFailedSaveIsLoggedAndTheNextOneWritesTheRecord)
{
    // A file where the stores' folder should be: nothing can be written until it goes.
    runtime::writeText(data / "stores", "in the way");
    runtime::NamedStores stores(data / "stores");
    SaveData save = saveIn(stores);
    GameInfo record(small);
    record.matchThreeCount = 4;
    EXPECT_FALSE(save.saveData(record));
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_NE(logged[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(record.matchThreeCount, 4U);

    std::filesystem::remove(data / "stores");
    // The same SaveData is used again: a failed save must not keep it from writing once the folder
    // can be made.
    EXPECT_TRUE(save.saveData(record));
    // A new NamedStores has none of the first one's memory, so it shows that the record reached
    // the disk.
    runtime::NamedStores later(data / "stores");
    EXPECT_EQ(saveIn(later).loadData()->matchThreeCount, 4U);
}

}  // namespace
}  // namespace games
