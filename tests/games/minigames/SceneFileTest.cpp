/*
 * Checks the reader of scene files against small JSON texts written in place and against the
 * tables in the module folders. Text or a file is parsed as JSON and given to readSceneFile, whose
 * result holds either a SceneFile or a message saying why it was refused. The helpers unpack that
 * result: one gives tests the file or records a failure, the other gives them the message. The
 * shipped tables are pinned by their list sizes and by rows picked from several levels.
 */
#include "games/minigames/rules/SceneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace games {
namespace {

// The pointer looks into the variant that was passed in, so the caller must keep the read in a
// named variable; a temporary would leave it dangling. On a refusal the message becomes a test
// failure and the result is null, which is why callers assert it before use.
const SceneFile* fileOf(const SceneFileRead& read)
{
    if (const auto* message = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << *message;
        return nullptr;
    }
    return &std::get<SceneFile>(read);
}

std::string refusalOf(const char* text)
{
    // An accepted file gives the word "accepted" rather than an exception from std::get, so a
    // wrongly accepted text fails with a readable comparison.
    const SceneFileRead read = readSceneFile(nlohmann::json::parse(text));
    const auto* message = std::get_if<std::string>(&read);
    return message ? *message : "accepted";
}

std::string moduleDir(const std::string& module)
{
    return std::string(GLIMMER_CONTENT_DIR) + "/modules/" + module + "/";
}

SceneFileRead shipped(const std::string& module, const std::string& name)
{
    // A file that cannot be opened gives the parser no input, so parse throws and the test fails
    // here.
    std::ifstream in(moduleDir(module) + "assets/Json/" + name);
    return readSceneFile(nlohmann::json::parse(in));
}

/// Every picture that the file names is in the module.
void expectPictures(const std::string& module, const SceneFile& file)
{
    // A copy, because the urls of pieces and specials are appended to it while the file stays
    // const.
    std::vector<std::string> urls = file.deco;
    for (const auto* list : {&file.pieces, &file.specials}) {
        for (const PictureEntry& entry : *list) {
            urls.push_back(entry.url);
        }
    }
    for (const std::string& url : urls) {
        EXPECT_TRUE(std::filesystem::exists(moduleDir(module) + url)) << module << ": " << url;
    }
}

TEST(SceneFile, ReadsPicturesAndLevelsAndLeavesOutEntriesWithoutAPicture)
{
    // Both gems share type "2" and the special has no url. There is one time row for two levels of
    // goals, and the second level's goals are empty.
    const auto read = readSceneFile(nlohmann::json::parse(R"({"scenes": {
        "common": {"gems": [{"url": "a.webp", "type": "2"}, {"url": "b.webp", "type": "2"}], "specialGraph": [{}]},
        "scene1": {"deco": [{"url": "bg.jpg", "xPos": 0, "yPos": 0, "type": "bg"}]},
        "timeArr": [[60, 50, 45]], "toComplete": [[[10, 0, "8"]], []], "questBonusTimeArr": [[64, 10]]}})"));
    const SceneFile* file = fileOf(read);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->specials.empty());
    EXPECT_EQ(file->deco, std::vector<std::string>{"bg.jpg"});
    EXPECT_EQ(file->picture("2")->url, "b.webp") << "the later entry of a type stands for it";
    // The two entries share index 0, although the picture shown for the type is the second
    // entry's.
    EXPECT_EQ(file->pieceIndex("2"), 0);
    EXPECT_EQ(file->time(0), (TimeRow{60, 50, 45}));
    EXPECT_FALSE(file->time(1)) << "a level may have no time row";
    EXPECT_EQ(file->goals[0], (std::vector<GoalRow>{{10, 0, "8"}}));
    EXPECT_EQ(file->bonus(0), (BonusRow{64, 10}));
}

TEST(SceneFile, RefusesAFileThatDoesNotMatchAndSaysWhere)
{
    // Each text is well formed up to the one fault under test, so the expected message can come
    // from that fault alone.
    EXPECT_EQ(refusalOf(R"({"levels": []})"), "the file has no \"scenes\"");
    EXPECT_EQ(refusalOf(R"({"scenes": {"common": {"gems": []}, "scene1": {"deco": []}, "timeArr": [],
        "toComplete": []}})"),
              "scenes.common.gems lists no picture");
    // A board of one kind could never be drawn without a run.
    EXPECT_EQ(refusalOf(R"({"scenes": {"common": {"gems": [{"url": "a", "type": "red"}]}, "scene1": {"deco": []},
        "timeArr": [], "toComplete": []}})"),
              "scenes.common.gems lists one picture, and a board needs at least 2 kinds");
    EXPECT_EQ(refusalOf(R"({"scenes": {"common": {"gems": [{"url": "a", "type": "red"}, {"url": "b", "type": "blue"}]},
        "scene1": {"deco": []},
        "timeArr": [[1, 2]], "toComplete": []}})"),
              "scenes.timeArr[0] is not a row of 3");
    // The goal's third value is the number 7 where a quoted type belongs. The message counts from
    // 0: first level, then first goal in it.
    EXPECT_EQ(refusalOf(R"({"scenes": {"common": {"gems": [{"url": "a", "type": "red"}, {"url": "b", "type": "blue"}]},
        "scene1": {"deco": []},
        "timeArr": [], "toComplete": [[[5, 0, 7]]]}})"),
              "scenes.toComplete[0][0] is not a text");
}

TEST(SceneFile, TheShippedTablesHoldEveryLevel)
{
    for (const std::string module : {"ashgrove", "fernhollow", "briarstone"}) {
        const auto read = shipped(module, "Scenes.txt");
        const SceneFile* match = fileOf(read);
        ASSERT_TRUE(match) << module;
        EXPECT_EQ(match->pieces.size(), 5U);
        EXPECT_EQ(match->specials.size(), 2U);
        // With 25 time rows for 26 levels, the level at index 25 has goals but no time row, and
        // the file is still accepted.
        EXPECT_EQ(match->times.size(), 25U);
        EXPECT_EQ(match->levelCount(), 26);
        EXPECT_EQ(match->time(0), (TimeRow{140, 98, 49}));
        EXPECT_EQ(match->goals[0],
                  (std::vector<GoalRow>{{25, 0, "red"}, {25, 0, "green"}, {25, 0, "yellow"}, {35, 0, "blue"}}));
        EXPECT_EQ(match->time(5), (TimeRow{220, 155, 85}));
        EXPECT_EQ(match->goals[5], (std::vector<GoalRow>{{3, 0, "green"}}));
        EXPECT_NE(match->picture("arrow"), nullptr) << "the special's picture serves a goal of arrows";
        expectPictures(module, *match);
    }
    for (const std::string module : {"ashgrove", "briarstone"}) {
        const auto read = shipped(module, "2048Scenes.txt");
        const SceneFile* numbers = fileOf(read);
        ASSERT_TRUE(numbers) << module;
        EXPECT_EQ(numbers->pieces.size(), 11U);
        EXPECT_EQ(numbers->pieces.back().type, "2048");
        EXPECT_EQ(numbers->levelCount(), 25);
        // The bonus list is shorter than the 25 levels too, so code must not take the lists to be
        // equally long.
        EXPECT_EQ(numbers->bonuses.size(), 15U);
        EXPECT_EQ(numbers->time(14), (TimeRow{400, 370, 350}));
        EXPECT_EQ(numbers->goals[4], (std::vector<GoalRow>{{50, 0, "8"}, {25, 0, "16"}, {5, 0, "128"}, {2, 0, "256"}}));
    }
}

}  // namespace
}  // namespace games
