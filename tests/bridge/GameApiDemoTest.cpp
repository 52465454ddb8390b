/*
 * Runs the demo on a stage in a fake window with the test as its host: it connects the host's
 * half, sends a pause, clicks the request buttons, and compares the demo's written lines with the
 * commands received. The buttons appear only after `containerReady`, so the steps cannot be
 * reordered.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/BridgeWords.h"
#include "bridge/GameApiDemo.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/render/StageShot.h"
#include "runtime/text/TextFixtures.h"

namespace {

// Looks through direct children only and returns the first match, or null, which the test uses to
// prove a button absent.
runtime::DisplayObject* child(runtime::Container& parent, std::string_view name)
{
    for (int index = 0; index < parent.numChildren(); ++index) {
        if (parent.childAt(index)->name() == name) {
            return parent.childAt(index);
        }
    }
    return nullptr;
}

TEST(GameApiDemo, WritesTheHandshakeAndOffersItsRequestsOnceTheHostIsReady)
{
    runtime::testing::FakeWindow window;
    auto stage = runtime::make<runtime::Stage>(window);
    auto demo = runtime::make<bridge::GameApiDemo>(runtime::testing::shippedFonts());
    stage->addChild(demo);
    EXPECT_EQ(child(*demo, "ReqPause"), nullptr) << "no request before the host is ready";

    std::vector<std::string> host;
    // The game half is ready by now, so this call completes the handshake and `zkGameReady` is the
    // first word recorded.
    demo->bridgeClass()->containerReady([&](std::string_view word, std::string_view gameId, const bridge::Args&) {
        host.push_back(std::string(word) + "/" + std::string(gameId));
    });
    demo->bridgeClass()->onContainerMessage(bridge::Messages::GAME_PAUSING, {0});
    EXPECT_EQ(demo->lines(), (std::vector<std::string>{"bridge made for test.gameId; game ready",
                                                       "heard zkwContainerReady", "heard zkwGamePausing"}));
    EXPECT_EQ(host, (std::vector<std::string>{"zkGameReady/test.gameId"}));

    // The click is posted straight to the button, so its zero coordinates play no part in finding
    // the target.
    for (const char* name : {"ReqPause", "ReqResume", "moreGames"}) {
        auto* button = child(*demo, name);
        ASSERT_NE(button, nullptr) << name;
        runtime::MouseEvent click(runtime::MouseEvents::CLICK, true, {0, 0}, {0, 0});
        button->post(click);
    }
    EXPECT_EQ(host,
              (std::vector<std::string>{"zkGameReady/test.gameId", "zkRequestPauseGame/test.gameId",
                                        "zkRequestResumeGame/test.gameId", "zkRequestShowMoreGames/test.gameId"}));
    runtime::testing::shootStage(*stage, "screenshots/bridge/demo.png");
}

}  // namespace
