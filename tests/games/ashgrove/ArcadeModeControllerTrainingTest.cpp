/*
 * Plays the casual mode of the whole loaded game, from the map through the mode chooser into a
 * room and back. Clicks go in by control name and events through the game's bus; the outcome is
 * read from the top screens, the reported states, and the live and saved records. The fixture is
 * built anew for each test with the controller already switched, so a test starts at the map.
 */
#include "games/ashgrove/ArcadeModeControllerTraining.h"

#include <gtest/gtest.h>

#include "games/PackagedGame.h"
#include "games/ashgrove/AshgroveEntry.h"
#include "games/core/SaveData.h"
#include "games/play/BaseHO.h"
#include "games/screens/Mapa.h"
#include "games/screens/ModeSelectScreen.h"

namespace games::ashgrove {
namespace {

/// Ashgrove loaded from its package, in its casual play.
class CasualPlay : public ::testing::Test {
protected:
    CasualPlay()
    {
        // The package starts at its own menu, so the casual controller is put in charge through
        // the bus. `loaded` is already built here, since member initialisers run before the
        // constructor's body.
        postData(game().bus(), CustomEvents::CHANGE_CONTROLLER, std::string(ArcadeModeControllerTraining::NAME));
    }

    Game& game() { return loaded.game(); }
    template <class Screen> Screen* shown() { return loaded.topScreen<Screen>(); }
    /// A click of the control named `name` within `screen`, as its button reports it.
    void click(std::string_view name, runtime::Container* screen = nullptr)
    {
        // Without a screen the click carries a name and no control, as from a button that belongs
        // to no known screen.
        loaded.click(name, screen ? screen->childByName(name) : nullptr);
    }

    testing::PackagedGame loaded{std::string(ENTRY), makeEntry};
};

TEST_F(CasualPlay, OnlyTheFourFindModesOfTheChooserStartItsRoom)
{
    Mapa* map = shown<Mapa>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(game().constants.HINT_DELAY, ArcadeModeControllerTraining::HINT_DELAY);
    click("ho3");
    EXPECT_EQ(shown<ModeSelectScreen>(), nullptr) << "a scene button that is not the map's opens nothing";
    click("ho3", map);
    ModeSelectScreen* chooser = shown<ModeSelectScreen>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(game().constants.CURRENT_SCENE_NUM, 2U);

    for (const char* other : {"music_off", "RememberBtn", "onShopBack"}) {
        click(other);
        EXPECT_EQ(shown<BaseHO>(), nullptr) << other;
        EXPECT_EQ(shown<ModeSelectScreen>(), chooser) << other;
    }
    click("ByWord", chooser);
    BaseHO* round = shown<BaseHO>();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->room().key, "10") << "the map's third scene is the boathouse";
    EXPECT_EQ(round->mode(), HoType::WORDS);
    EXPECT_EQ(shown<Mapa>(), nullptr);
    EXPECT_EQ(shown<ModeSelectScreen>(), nullptr);
    EXPECT_EQ(loaded.states.back(), "playing");
}

TEST_F(CasualPlay, AFinishedRoomMarksItsModeDoneSavesAndShowsTheMapAgain)
{
    struct Case {
        const char* button;
        std::size_t marked;
    };
    // Both rounds run in one game, so the second also proves that the map shown after a finish
    // still takes clicks. ByPicture marks place 0 and ByAnagram place 3 of the slot's modes.
    for (const Case& played : {Case{"ByPicture", 0}, Case{"ByAnagram", 3}}) {
        click("ho1", shown<Mapa>());
        click(played.button, shown<ModeSelectScreen>());
        ASSERT_NE(shown<BaseHO>(), nullptr) << played.button;
        game().bus().post(CustomEvents::SCENE_FINISHED);
        EXPECT_EQ(shown<BaseHO>(), nullptr);
        ASSERT_NE(shown<Mapa>(), nullptr);
        const auto stored = game().save().loadData();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->casualSceneInfo[0].hoType[played.marked], 1U) << played.button;
        EXPECT_EQ(loaded.states.back(), "level_end");
    }
}

TEST_F(CasualPlay, ARoomInTheNegativeModeCountsAsThePictureMode)
{
    click("ho1", shown<Mapa>());
    click("ByPicture", shown<ModeSelectScreen>());
    // The mode is swapped while the room is running, just before its finish; the mark must still
    // land in place 0 alone.
    game().constants.HO_TYPE = HoType::NEGATIVE;
    game().bus().post(CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(game().gameInfo.casualSceneInfo[0].hoType, (std::vector<std::uint32_t>{1, 0, 0, 0}));
}

TEST(CasualMap, ButtonsNameTheirSlotsFromOne)
{
    EXPECT_EQ(ArcadeModeControllerTraining::slotOfButton("ho1"), 0U);
    EXPECT_EQ(ArcadeModeControllerTraining::slotOfButton("ho10"), 9U);
    // The number has to start from 1 and run to the end of the name, so ho0 and ho1x are both
    // refused.
    for (const char* other : {"ho", "ho0", "hoa", "ho1x", "shop", "ByPicture"}) {
        EXPECT_EQ(ArcadeModeControllerTraining::slotOfButton(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace games::ashgrove
