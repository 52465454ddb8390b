#include <gtest/gtest.h>

#include "ContinuedGame.h"
#include "games/play/BaseHO.h"

namespace games::fernhollow {
namespace {

using testing::Continued;
using testing::FernhollowGame;
using testing::States;

/// The lines the host's log heard that tell it of the game's states and adverts, in order.
States toldLines(const FernhollowGame& fern)
{
    States told;
    for (const std::string& line : fern.logged) {
        if (line.starts_with("reportGameState -> ") || line == "show3rdPartyAd()") {
            told.push_back(line);
        }
    }
    return told;
}

TEST(FernhollowArcade, AFreshRunAsksTheDifficultyWithExpertClosedAndOpensTheMap)
{
    FernhollowGame fern;
    fern.takeStates();
    ASSERT_TRUE(fern.tap("0"));
    ASSERT_TRUE(fern.tap("ArcadeMode"));
    EXPECT_FALSE(fern.reachable("Continue"));
    ASSERT_TRUE(fern.reachable("Casual")) << fern.shownNames();
    EXPECT_FALSE(fern.tap("Expert"));
    ASSERT_TRUE(fern.tap("Normal"));
    EXPECT_EQ(fern.takeStates(), (States{"level_select"}));
    EXPECT_EQ(fern.game().constants.GAME_TIME, 60);
    const auto saved = fern.game().save().loadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->difficultLevel, DifficultLevel::NORMAL);
    EXPECT_TRUE(saved->sceneInfo[0].isEnable);
    EXPECT_FALSE(saved->sceneInfo[1].isEnable);

    // Only the open scene is on the map; it opens the chooser of its four variants.
    EXPECT_FALSE(fern.reachable("ho2"));
    ASSERT_TRUE(fern.tap("ho1"));
    ASSERT_TRUE(fern.reachable("ByAnagram")) << fern.shownNames();
    ASSERT_TRUE(fern.tap("ReturnToMap"));
    EXPECT_FALSE(fern.reachable("ByAnagram"));
    ASSERT_TRUE(fern.tap("menu"));
    EXPECT_EQ(fern.takeStates(), (States{"main_menu"}));
    EXPECT_EQ(toldLines(fern),
              (States{"reportGameState -> GAMESTATE_MAIN_MENU", "reportGameState -> GAMESTATE_LEVEL_SELECT",
                      "reportGameState -> GAMESTATE_MAIN_MENU"}));
}

TEST_F(Continued, AnArcadeSceneIsPlayedInItsVariantAndScoredWithItsTimeIntoTheRecord)
{
    restartWith([](GameInfo& record) {
        record.difficultLevel = DifficultLevel::NORMAL;
        // The pictures of the first seven scenes are done, which opens the eighth's in the chooser.
        for (std::size_t scene = 0; scene <= 7; ++scene) {
            record.sceneInfo[scene].isEnable = true;
            record.sceneInfo[scene].hoType[0] = scene < 7 ? 1 : 0;
        }
        record.sceneInfo[0].hoType[1] = 1;
        record.sceneInfo[0].score[1] = 2390;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_TRUE(game().tap("ho8")) << game().shownNames();
    ASSERT_TRUE(game().tap("ByPicture"));
    // The eighth scene plays its pictures in negative, for seventy seconds in a continued normal run.
    EXPECT_EQ(game().game().constants.HO_TYPE, HoType::NEGATIVE);
    EXPECT_EQ(game().game().constants.GAME_TIME, 70);
    EXPECT_EQ(game().game().constants.extras, "GHOST");
    EXPECT_EQ(game().findEverything(), 12);
    EXPECT_EQ(game().takeStates(), (States{"level_select", "playing", "level_end"}));
    EXPECT_EQ(game().adverts, 1);
    EXPECT_EQ(toldLines(game()),
              (States{"reportGameState -> GAMESTATE_MAIN_MENU", "reportGameState -> GAMESTATE_LEVEL_SELECT",
                      "reportGameState -> GAMESTATE_PLAYING", "show3rdPartyAd()"}));

    const auto saved = game().game().save().loadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->sceneInfo[7].hoType[0], 1U);
    EXPECT_TRUE(saved->sceneInfo[8].isEnable);
    // The countdown stands where the last find left it, and its seconds are worth two points each.
    auto* round = dynamic_cast<BaseHO*>(game().game().root().childAt(0));
    ASSERT_TRUE(round);
    EXPECT_GT(round->secondsLeft(), 0);
    EXPECT_EQ(game().game().constants.TIME_TO_POINTS, round->secondsLeft());
    EXPECT_GT(saved->sceneInfo[7].score[0], static_cast<std::uint32_t>(2 * round->secondsLeft()));
    // Whatever the finds and the time made, the total has passed the first gate.
    EXPECT_TRUE(saved->sceneInfo[4].isEnable);
    EXPECT_TRUE(game().game().constants.extras.empty());

    ASSERT_TRUE(game().tap("skip_score_btn")) << game().shownNames();
    EXPECT_EQ(game().takeStates(), (States{"level_select"}));
    EXPECT_TRUE(game().showsText("Well done! next level available!")) << ::testing::PrintToString(game().shownTexts());
}

TEST_F(Continued, ThePanelsMapHoldsTheCountdownUntilTheSameSceneIsPickedAndAnotherPickEndsIt)
{
    restartWith([](GameInfo& record) {
        record.difficultLevel = DifficultLevel::NORMAL;
        for (std::size_t scene = 0; scene <= 7; ++scene) {
            record.sceneInfo[scene].isEnable = true;
            record.sceneInfo[scene].hoType[2] = scene < 7 ? 1 : 0;
        }
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_TRUE(game().tap("ho8"));
    ASSERT_TRUE(game().tap("ByWord"));
    auto* shown = dynamic_cast<BaseHO*>(game().game().root().childAt(0));
    ASSERT_TRUE(shown);
    // Held here, so that it can be asked after the controller lets it go.
    const runtime::Ref<BaseHO> round = shown->self<BaseHO>();
    game().advance(4000);
    ASSERT_TRUE(game().tap("map_btn")) << game().shownNames();
    const int held = round->secondsLeft();
    game().advance(10000);
    EXPECT_EQ(round->secondsLeft(), held);
    ASSERT_TRUE(game().tap("ho8"));
    EXPECT_FALSE(game().reachable("ByWord")) << "the scene in play comes back without the chooser";
    game().advance(3000);
    EXPECT_LT(round->secondsLeft(), held - 1);

    ASSERT_TRUE(game().tap("map_btn"));
    ASSERT_TRUE(game().tap("ho1"));
    EXPECT_TRUE(game().reachable("ByWord"));
    EXPECT_TRUE(round->destroyed());
    EXPECT_EQ(game().takeStates(), (States{"level_select", "playing", "level_select", "level_select"}));
}

}  // namespace
}  // namespace games::fernhollow
