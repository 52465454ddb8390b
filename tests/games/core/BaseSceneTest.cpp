/*
 * Exercises BaseScene through a probe screen: how it builds children from an asset list, routes
 * button clicks, orders its layers, holds the clock and tears itself down. Asset types it knows
 * become children kept under a key, and the rest go to unknownType; graphicsAdded follows when the
 * list is done. A click on a symbol button comes to btnClick, while a layout button's goes to the
 * bus, and to the screen first when the table asks for it. The harness supplies the game, the
 * stage and the symbols.
 */
#include "games/core/BaseScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/core/Button.h"
#include "games/core/GameHarness.h"
#include "games/core/SwitchButton.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/StateButton.h"

namespace games {
namespace {

using testing::GameHarness;

/// A screen that records what reaches its hooks, and builds an "extra" asset itself.
class ProbeScene : public BaseScene {
public:
    // The hooks are heard although they are virtual, so the list is built after the constructors
    // have run: a virtual call from BaseScene's constructor would not reach ProbeScene.
    ProbeScene(Game& game, std::string_view list, bool destroyOnClick = false)
        : BaseScene(game, std::move(*AssetList::parse(list))), destroyOnClick_(destroyOnClick)
    {
    }

    std::vector<std::string> heard;

protected:
    void graphicsAdded() override { heard.push_back("built"); }

    void btnClick(const ButtonClick& click) override
    {
        // Recorded before the destroy, so a test can see the click even when the screen goes
        // inside its own handler.
        heard.push_back("click " + click.name);
        if (destroyOnClick_) {
            destroy();
        }
    }

    runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound) override
    {
        heard.push_back("hook " + asset.type + (symbolFound ? "" : " (no symbol)"));
        // Null leaves the asset out: the screen gets no child for it.
        if (asset.type != "extra") {
            return nullptr;
        }
        auto extra = runtime::make<runtime::Sprite>();
        extra->setName(asset.name);
        // An object that already has a parent on return keeps the place it was given here; one
        // without is added and placed by the base from the list.
        if (asset.name == "selfPlaced") {
            extra->setPosition(5, 6);
            addChild(extra);
        }
        return extra;
    }

private:
    bool destroyOnClick_;
};

// Begins with a space, as asset() sets it straight after the caller's attributes.
constexpr const char* PLACE = R"( sX="1" sY="1" alpha="1" rot="0")";

std::string asset(const std::string& attributes)
{
    return "<asset " + attributes + PLACE + "/>";
}

TEST(BaseScene, BuildsEachTypeOfTheBaseNamedKeyedAndPlaced)
{
    GameHarness harness;
    const std::string list = "<data>" + asset(R"(type="g" name="frame" pX="10" pY="20")") +
                             asset(R"(type="bd" name="star" bdName="star1" pX="300" pY="0")") +
                             asset(R"(type="bd" name="star" bdName="star2" pX="340" pY="0")") +
                             asset(R"(type="mc" name="lamp" pX="0" pY="200")") +
                             asset(R"(type="sb_btn" name="okButton" btnName="ok" pX="500" pY="300")") +
                             asset(R"(type="sp_btn" name="star" btnName="starBtn" pX="700" pY="300")") +
                             asset(R"(type="mc_btn" name="lamp" btnName="lampBtn" pX="800" pY="400")") + "</data>";
    auto scene = runtime::make<ProbeScene>(*harness.game, list);
    harness.game->root().addChild(scene);
    EXPECT_EQ(scene->heard, (std::vector<std::string>{"built"}));
    EXPECT_EQ(scene->numChildren(), 7);

    auto* frame = scene->graphic("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "frame");
    EXPECT_EQ(frame->x(), 10);
    EXPECT_FALSE(frame->takesInput());
    ASSERT_NE(scene->graphicAs<runtime::Bitmap>("star1"), nullptr);
    // A bd asset is drawn from its corner, although the star symbol has a centred origin: placed
    // at 340,0 it covers x 340 to 360. The same symbol as starBtn below keeps its centre, so
    // 700,300 gives 690,290.
    EXPECT_EQ(scene->graphic("star2")->bounds(nullptr), (runtime::Rect{340, 0, 20, 20}));
    // Both stars share this name, so only their bdName finds them.
    EXPECT_EQ(scene->graphic("star"), nullptr);
    EXPECT_EQ(scene->graphicAs<runtime::Clip>("lamp")->currentFrame(), 1);
    ASSERT_NE(scene->graphicAs<runtime::StateButton>("ok"), nullptr);
    EXPECT_EQ(scene->graphic("starBtn")->bounds(nullptr), (runtime::Rect{690, 290, 20, 20}));

    harness.tap(*scene->graphic("ok"));
    harness.tap(*scene->graphic("starBtn"));
    harness.tap(*scene->graphic("lampBtn"));
    // This point lies on frame, which covers 10,20 to 110,60, but a graphic takes no input and no
    // click follows.
    harness.tap(20, 30);
    EXPECT_EQ(scene->heard, (std::vector<std::string>{"built", "click ok", "click starBtn", "click lampBtn"}));
    // The clicks reached the screen alone; none was posted as BUTTON_CLICKED.
    EXPECT_TRUE(harness.clicks.empty());
}

TEST(BaseScene, HandsOtherTypesAndMissingSymbolsToItsHook)
{
    GameHarness harness;
    const std::string list = "<data>" + asset(R"(type="g" name="nowhere")") + asset(R"(type="it" name="owl")") +
                             asset(R"(type="extra" name="placed" pX="40" pY="50")") +
                             asset(R"(type="extra" name="selfPlaced" pX="40" pY="50")") + "</data>";
    auto scene = runtime::make<ProbeScene>(*harness.game, list);
    // A g asset whose symbol is absent reaches the hook as well as the unknown types, each told
    // that no symbol was found.
    EXPECT_EQ(scene->heard, (std::vector<std::string>{"hook g (no symbol)", "hook it (no symbol)",
                                                      "hook extra (no symbol)", "hook extra (no symbol)", "built"}));
    ASSERT_EQ(scene->numChildren(), 2);
    EXPECT_EQ(scene->childByName("placed")->x(), 40);
    EXPECT_EQ(scene->childByName("selfPlaced")->x(), 5);
}

TEST(BaseScene, LayoutButtonsCentreTheirPictureUnlessTheListSaysOtherwise)
{
    GameHarness harness;
    const std::string list =
        "<data>" + asset(R"(type="main_btn" name="plate" btnName="a" pX="200" pY="100")") +
        asset(R"(type="main_btn" name="plate" btnName="b" pX="200" pY="200" adjustPos="1")") +
        asset(R"(type="main_btn" name="plate" btnName="c" pX="200" pY="300" adjustPos="0" sceneNum="4" hoType="2")") +
        "</data>";
    auto scene = runtime::make<ProbeScene>(*harness.game, list);
    // The plate is 100x40, so centring moves it by 50 and 20: 200,100 becomes 150,80. Button c has
    // adjustPos="0" and keeps its corner at 200,300.
    EXPECT_EQ(scene->graphic("a")->bounds(nullptr), (runtime::Rect{150, 80, 100, 40}));
    EXPECT_EQ(scene->graphic("b")->bounds(nullptr), (runtime::Rect{150, 180, 100, 40}));
    EXPECT_EQ(scene->graphic("c")->bounds(nullptr), (runtime::Rect{200, 300, 100, 40}));
    const auto* c = scene->graphicAs<Button>("c");
    EXPECT_EQ(c->sceneNum, 4U);
    EXPECT_EQ(c->buttonData.hoType, 2);
    EXPECT_FALSE(c->buttonData.memoCount);

    GameTable table = testing::smallTable();
    table.widgets.layoutButtonsCentred = false;
    GameHarness cornered(table);
    auto other = runtime::make<ProbeScene>(*cornered.game, list);
    // The table sets only the default: a, which leaves adjustPos out, now stands by its corner,
    // while b still asks to be centred.
    EXPECT_EQ(other->graphic("a")->bounds(nullptr), (runtime::Rect{200, 100, 100, 40}));
    EXPECT_EQ(other->graphic("b")->bounds(nullptr), (runtime::Rect{150, 180, 100, 40}));
}

TEST(BaseScene, ALayoutButtonWithoutItsPictureIsItsLabel)
{
    GameHarness harness;
    const std::string list = R"(<data>
  <asset type="main_btn" name="null" btnName="menu" pX="400" pY="300" sX="1" sY="1" alpha="1" rot="0">
    <btnText text="Menu" font="_Call421" size="40" color="0x352F24" width="1" align="center" pX="-50" pY="-25"/>
  </asset>
  <asset type="main_btn" name="null" btnName="blank" pX="700" pY="300" sX="1" sY="1" alpha="1" rot="0"/>
</data>)";
    auto scene = runtime::make<ProbeScene>(*harness.game, list);
    harness.game->root().addChild(scene);
    const auto* menu = scene->graphicAs<Button>("menu");
    ASSERT_NE(menu->getTextByName("textBtn"), nullptr);
    EXPECT_EQ(menu->getTextByName("textBtn")->text(), "Menu");
    harness.tap(*menu);
    EXPECT_EQ(harness.clicks, (std::vector<std::string>{"menu"}));
    // With neither picture nor label there is no area for a tap to hit.
    EXPECT_FALSE(harness.stage->reachablePoint(*scene->graphic("blank")));
    EXPECT_TRUE(harness.told.empty());
}

TEST(BaseScene, AScreenThatHearsItsLayoutButtonsHearsThemFirstEvenWhenItGoes)
{
    GameTable table = testing::smallTable();
    table.widgets.screenHearsLayoutButtons = true;
    GameHarness harness(table);
    auto scene = runtime::make<ProbeScene>(
        *harness.game, "<data>" + asset(R"(type="main_btn" name="plate" btnName="go" pX="300" pY="300")") + "</data>",
        true);
    harness.game->root().addChild(scene);
    std::vector<std::string> order;
    // The test's own reference keeps the scene alive, so destroyed() can still be asked after the
    // click has taken it down.
    harness.game->bus().listen(CustomEvents::BUTTON_CLICKED, nullptr,
                               [&] { order.push_back(scene->destroyed() ? "bus after" : "bus before"); });
    harness.tap(300, 300);
    EXPECT_EQ(scene->heard.back(), "click go");
    EXPECT_EQ(order, (std::vector<std::string>{"bus after"}));
}

TEST(BaseScene, HasLayersAboveTheGameOfWhichTheDecorationTakesNoInput)
{
    GameHarness harness;
    auto first = runtime::make<ProbeScene>(*harness.game, "<data/>");
    auto second = runtime::make<ProbeScene>(*harness.game, "<data/>");
    runtime::Container& layers = harness.game->layers();
    // A higher index lies on top, so the later screen's decoration covers even the earlier
    // screen's buttons.
    EXPECT_LT(layers.childIndex(first->buttonLayer()), layers.childIndex(second->decoLayer()));
    EXPECT_LT(layers.childIndex(second->decoLayer()), layers.childIndex(second->buttonLayer()));
    // Both flags are needed: one covers the layer itself, the other what is put in it.
    EXPECT_FALSE(first->decoLayer().mouseEnabled());
    EXPECT_FALSE(first->decoLayer().mouseChildren());
}

TEST(BaseScene, ScreensThatHoldTheClockKeepItStillUntilTheLastOfThemGoes)
{
    GameHarness harness;
    TimeManager& ticker = harness.game->ticker();
    ticker.startTime();
    auto map = runtime::make<ProbeScene>(*harness.game, "<data/>");
    auto popUp = runtime::make<ProbeScene>(*harness.game, "<data/>");
    map->holdTicker();
    // A second hold by the same screen counts once, so one destroy gives it back.
    map->holdTicker();
    popUp->holdTicker();
    popUp->destroy();
    EXPECT_FALSE(ticker.running());
    map->destroy();
    EXPECT_TRUE(ticker.running());
    // A destroyed screen can hold nothing, so the clock keeps running.
    map->holdTicker();
    EXPECT_TRUE(ticker.running());
}

TEST(BaseScene, DestroyLeavesNothingBehindAndMayRunTwice)
{
    GameHarness harness;
    auto scene = runtime::make<ProbeScene>(
        *harness.game, "<data>" + asset(R"(type="sb_btn" name="okButton" btnName="ok" pX="500" pY="300")") + "</data>");
    harness.game->root().addChild(scene);
    // Held so that the button outlives its screen and can be tapped once more below.
    runtime::Ref<runtime::DisplayObject> ok = scene->graphic("ok")->ref();
    scene->buttonLayer().addChild(runtime::make<runtime::Sprite>());

    scene->destroy();
    scene->destroy();
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_EQ(scene->parent(), nullptr);
    EXPECT_EQ(scene->graphic("ok"), nullptr);
    EXPECT_EQ(harness.game->layers().numChildren(), 0);

    // Back on the stage the button can be hit again, yet heard does not grow: destroy also cut the
    // tie from its click to the screen.
    harness.game->root().addChild(ok);
    harness.tap(*ok);
    EXPECT_EQ(scene->heard, (std::vector<std::string>{"built"}));
}

}  // namespace
}  // namespace games
