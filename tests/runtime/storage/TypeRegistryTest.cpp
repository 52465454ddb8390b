/*
 * Checks how described C++ records travel to JSON and back, and how they are copied. progressTypes
 * describes the structs to a registry, and playedRecord fills a record with values unlike the
 * defaults, so that a lost field shows. The tests write that record, damage the JSON where they
 * need to, read it back and compare. A read that meets an unusable field keeps the field's initial
 * value and adds a line to `problems`; it fails as a whole when the JSON is no record of the type.
 */
#include "runtime/storage/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
namespace {

struct SceneInfo {
    bool isEnable = false;
    std::vector<int> hoType = std::vector<int>(4, 0);
    std::uint32_t starsNum = 0;
};

struct Look {
    int categoryId = 0;
    int itemId = 0;
};

enum class Difficulty { Casual, Normal, Expert };

// The member initialisers matter to the tests: a field that is absent or unusable in the JSON
// keeps them, and cachedTotal, which is not described, comes back as -1.
struct GameInfo {
    std::vector<SceneInfo> sceneInfo = std::vector<SceneInfo>(3);
    std::uint32_t matchThreeCount = 0;
    Difficulty difficultLevel = Difficulty::Casual;
    bool showEmailScreen = true;
    std::optional<std::string> currentMode;
    std::map<std::string, double> bests;
    std::vector<Look> currentLookVec;
    std::shared_ptr<SceneInfo> lastPlayed;
    /// A cache: not described, so neither stored nor copied.
    int cachedTotal = -1;
};

// With an empty name SceneInfo becomes a plain record, written without a type name. Look is plain
// in both cases.
TypeRegistry progressTypes(bool namedScenes = true)
{
    TypeRegistry types;
    types.add<SceneInfo>(namedScenes ? "SceneInfo" : "")
        .field("isEnable", &SceneInfo::isEnable)
        .field("hoType", &SceneInfo::hoType)
        .field("starsNum", &SceneInfo::starsNum);
    types.add<Look>().field("categoryId", &Look::categoryId).field("itemId", &Look::itemId);
    types.add<GameInfo>("GameInfo")
        .field("sceneInfo", &GameInfo::sceneInfo)
        .field("matchThreeCount", &GameInfo::matchThreeCount)
        .field("difficultLevel", &GameInfo::difficultLevel)
        .field("showEmailScreen", &GameInfo::showEmailScreen)
        .field("currentMode", &GameInfo::currentMode)
        .field("bests", &GameInfo::bests)
        .field("currentLookVec", &GameInfo::currentLookVec)
        .field("lastPlayed", &GameInfo::lastPlayed);
    return types;
}

GameInfo playedRecord()
{
    GameInfo info;
    info.sceneInfo.resize(5);
    info.sceneInfo[0].isEnable = true;
    info.sceneInfo[4].hoType = {1, 0, 1, 0};
    info.sceneInfo[4].starsNum = 3;
    // Above the signed 32-bit maximum of 2147483647 yet within uint32_t, so a detour through int
    // would show.
    info.matchThreeCount = 4000000000u;
    info.difficultLevel = Difficulty::Expert;
    info.showEmailScreen = false;
    info.currentMode = "story";
    info.bests = {{"owl", 1.5}};
    info.currentLookVec = {{2, 17}};
    // A separate object with the values of scene 4, so its starsNum is 3.
    info.lastPlayed = std::make_shared<SceneInfo>(info.sceneInfo[4]);
    // Differs from the initial -1, so the tests can tell that the cache was left out.
    info.cachedTotal = 99;
    return info;
}

// Both records need at least one look and a lastPlayed, as playedRecord gives them, because the
// checks at the end go straight to those. cachedTotal is not compared, since it is not stored.
void expectSameStoredFields(const GameInfo& a, const GameInfo& b)
{
    ASSERT_EQ(a.sceneInfo.size(), b.sceneInfo.size());
    for (std::size_t i = 0; i < a.sceneInfo.size(); ++i) {
        EXPECT_EQ(a.sceneInfo[i].isEnable, b.sceneInfo[i].isEnable) << i;
        EXPECT_EQ(a.sceneInfo[i].hoType, b.sceneInfo[i].hoType) << i;
        EXPECT_EQ(a.sceneInfo[i].starsNum, b.sceneInfo[i].starsNum) << i;
    }
    EXPECT_EQ(a.matchThreeCount, b.matchThreeCount);
    EXPECT_EQ(a.difficultLevel, b.difficultLevel);
    EXPECT_EQ(a.showEmailScreen, b.showEmailScreen);
    EXPECT_EQ(a.currentMode, b.currentMode);
    EXPECT_EQ(a.bests, b.bests);
    ASSERT_EQ(a.currentLookVec.size(), b.currentLookVec.size());
    EXPECT_EQ(a.currentLookVec[0].itemId, b.currentLookVec[0].itemId);
    ASSERT_EQ(a.lastPlayed != nullptr, b.lastPlayed != nullptr);
    EXPECT_EQ(a.lastPlayed->starsNum, b.lastPlayed->starsNum);
}

TEST(TypeRegistry, RoundTripsANestedRecordThroughJsonText)
{
    for (const bool namedScenes : {true, false}) {
        SCOPED_TRACE(namedScenes ? "typed scene records" : "plain scene records");
        const TypeRegistry types = progressTypes(namedScenes);
        const GameInfo original = playedRecord();
        // Goes through text, so the reader gets the number kinds that a parser makes and not those
        // the writer put in.
        const nlohmann::json written = nlohmann::json::parse(types.write(original).dump());

        EXPECT_EQ(TypeRegistry::typeNameIn(written), "GameInfo");
        EXPECT_EQ(TypeRegistry::typeNameIn(written["sceneInfo"][0]),
                  namedScenes ? std::optional<std::string>("SceneInfo") : std::nullopt);
        EXPECT_FALSE(written.contains("cachedTotal"));

        std::vector<std::string> problems;
        const auto read = types.read<GameInfo>(written, &problems);
        ASSERT_TRUE(read.ok()) << read.error();
        // The streamed message is evaluated on failure alone, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        expectSameStoredFields(*read, original);
        EXPECT_EQ(read->cachedTotal, -1);
    }
}

TEST(TypeRegistry, ReadsOldAndDamagedRecordsFieldByField)
{
    const TypeRegistry types = progressTypes();
    nlohmann::json written = types.write(playedRecord());
    written.erase("showEmailScreen");               // written before the field existed
    written["matchThreeCount"] = -1;                // out of range for its type
    written["sceneInfo"][4]["starsNum"] = "three";  // wrong kind deep inside
    written["bests"]["owl"] = 2.0;                  // a whole double is fine for a double
    written["currentLookVec"][0]["itemId"] = 18.0;  // and a whole double for an integer
    // Must follow the edit of scene 4: erasing the first of five scenes moves that one to index 3,
    // where the checks and the reported path expect it.
    written["sceneInfo"].erase(0);                  // fewer scenes than a fresh record
    written["retiredField"] = {1, 2, 3};            // a field that no longer exists

    std::vector<std::string> problems;
    const auto read = types.read<GameInfo>(written, &problems);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read->showEmailScreen) << "absent: the initial value";
    EXPECT_EQ(read->matchThreeCount, 0u) << "unusable: the initial value";
    EXPECT_EQ(read->sceneInfo.size(), 4u) << "a stored list replaces the fresh one whatever its length";
    // The text "three" was refused, so the initial 0 stands here and not the 3 that was first
    // written.
    EXPECT_EQ(read->sceneInfo[3].starsNum, 0u);
    EXPECT_EQ(read->sceneInfo[3].hoType, (std::vector<int>{1, 0, 1, 0})) << "its sibling fields still read";
    EXPECT_EQ(read->bests.at("owl"), 2.0);
    EXPECT_EQ(read->currentLookVec[0].itemId, 18);
    // sceneInfo comes first because problems follow the order in which the fields were described,
    // not the order of the edits above. The erased field and the unknown one add no line.
    EXPECT_EQ(problems, (std::vector<std::string>{"sceneInfo[3].starsNum: expected a whole number in range",
                                                  "matchThreeCount: expected a whole number in range"}))
        << "each problem names where it is";
}

TEST(TypeRegistry, RefusesWhatIsNoRecordOfTheType)
{
    const TypeRegistry types = progressTypes();
    EXPECT_FALSE(types.read<GameInfo>(nlohmann::json::array()).ok());
    // An object that names another type is refused, while the next one, which names no type, is
    // accepted.
    EXPECT_FALSE(types.read<GameInfo>(nlohmann::json{{"@type", "SceneInfo"}}).ok());
    EXPECT_TRUE(types.read<GameInfo>(nlohmann::json::object()).ok()) << "an empty record is all initial values";
    EXPECT_TRUE(types.knows("SceneInfo"));
    EXPECT_FALSE(types.knows("Look")) << "a plain record has no type name";

    TypeRegistry twice;
    twice.add<Look>("Look");
    // A name stands for one type, and a type can be added once. Breaking either rule throws, as
    // does writing a type that was never added.
    EXPECT_THROW(twice.add<SceneInfo>("Look"), std::logic_error);
    EXPECT_THROW(twice.add<Look>("Other"), std::logic_error);
    struct NeverAdded {};
    EXPECT_THROW(types.write(NeverAdded{}), std::logic_error);
}

TEST(TypeRegistry, DeepCopiesShareNothingWithTheOriginal)
{
    const TypeRegistry types = progressTypes();
    GameInfo original = playedRecord();
    GameInfo copy = types.copy(original);
    expectSameStoredFields(copy, original);
    // A shared pointer copied as it stands would be equal here, and the edit below would then
    // reach the original.
    ASSERT_NE(copy.lastPlayed, original.lastPlayed);
    copy.lastPlayed->starsNum = 1;
    copy.sceneInfo[0].isEnable = false;
    EXPECT_EQ(original.lastPlayed->starsNum, 3u);
    EXPECT_TRUE(original.sceneInfo[0].isEnable);
    EXPECT_EQ(copy.cachedTotal, -1) << "only the stored part is copied";
}

}  // namespace
}  // namespace runtime
