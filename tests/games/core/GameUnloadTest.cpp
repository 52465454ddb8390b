// The per-load Game is the scope of one load: a click handler that drops it while its timers, tweens, music and
// stage listeners are pending carries on, and nothing of the game runs afterwards.
#include <gtest/gtest.h>

#include "games/core/GameHarness.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/StageEvents.h"

namespace games::testing {
namespace {

TEST(GameUnload, AClickHandlerMayDropItsOwnGameWhileWorkAimedAtItIsPending)
{
    GameHarness harness(smallTable(), moduleWithSounds());
    auto button = runtime::make<runtime::Sprite>();
    button->graphics().beginFill(0x808080);
    button->graphics().drawRect(0, 0, 100, 100);
    harness.game->root().addChild(button);

    int timersRun = 0;
    int stageHeard = 0;
    const auto timer = harness.game->timers().after(200, [&] { ++timersRun; });
    harness.game->tweens().to(*button, 1, {.x = 500});
    harness.game->sounds().addSoundsToLibrary();
    harness.game->sounds().playMusic();
    harness.stage->listen(runtime::StageEvents::DEACTIVATE, button.get(), [&](runtime::Event&) { ++stageHeard; });
    ASSERT_EQ(harness.mixer.playingCount(), 1u);

    bool carriedOn = false;
    button->listen<runtime::MouseEvent>(runtime::MouseEvents::CLICK, button.get(), [&](runtime::MouseEvent&) {
        harness.stage->removeChild(*harness.game->rootRef());
        harness.game.reset();
        button.reset();
        carriedOn = true;
    });
    harness.tap(50, 50);
    ASSERT_TRUE(carriedOn);

    harness.advance(2000);
    harness.stage->post(runtime::StageEvents::DEACTIVATE);
    EXPECT_EQ(timersRun, 0);
    EXPECT_EQ(stageHeard, 0) << "a listener whose owner went with the game is skipped";
    EXPECT_EQ(harness.mixer.playingCount(), 0u);
    EXPECT_EQ(harness.scheduler.liveTweens(), 0u);
    EXPECT_EQ(harness.scheduler.liveTimers(), 0u);
}

}  // namespace
}  // namespace games::testing
