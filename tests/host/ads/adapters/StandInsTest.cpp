// The networks' stand-ins as a build's descriptor switches them on: the advert card they show, drawn into
// screenshots/ads/ for a look, and every network made on its stand-in, asked for an advert and closed again by
// the card's button, which must end the request as the network's kit would. Also the kits' own debug output,
// which follows the host's log, and the Huale network's hold on the Back key.

#include "host/ads/adapters/AdNetworks.h"
#include "host/ads/adapters/AdapterFixture.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/ads/adapters/NetworkStandIns.h"
#include "host/ads/adapters/StandInAdvert.h"
#include "host/hub/AppController.h"
#include "runtime/render/StageShot.h"
#include "runtime/text/TextField.h"

namespace host::testing {
namespace {

namespace Id = NetworkIds;

// Edges count as inside, so a box flush with the outer one passes: an inner box from 0 to 1024
// fits an outer width of 1024, and one reaching 1025 does not. Both boxes must be in the same
// coordinates, which is why the callers measure them against the stage.
bool inside(const runtime::Rect& inner, const runtime::Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

class StandInsTest : public AdapterFixture {
protected:
    /// Every network's extension listed and switched on as a stand-in.
    void switchAllOn(const std::vector<std::pair<std::string, std::string>>& hostSettings)
    {
        std::string listed;
        std::vector<std::string> ids;
        // One loop fills both the descriptor's list and the bridge's list, so the two name the
        // same networks. Each id in the descriptor text is followed by a semicolon, the last one
        // too.
        for (const auto id : networkStandInIds()) {
            listed += std::string(id) + ";";
            ids.emplace_back(id);
        }
        configure(hostSettings, {{"standIns", listed}});
        // The ids are listed, but the list of native extensions is empty, so no implementation
        // comes along with them here.
        bridge = std::make_unique<runtime::ExtensionBridge>(ids, std::vector<runtime::NativeExtensions*>{});
    }
    // Looked up by name on each call, so null means that the card is no longer on the stage, even
    // while a test still holds a reference to it.
    runtime::DisplayObject* card() const { return find(*stage, "standInAdvert"); }
};

TEST_F(StandInsTest, TheCardNamesItsNetworkSaysItIsAStandInAndEndsOnceByItsButtons)
{
    // Declared before the advert whose callback holds it by reference, so it outlives that
    // callback.
    int closings = 0;
    auto advert =
        runtime::make<StandInAdvert>(parts(), "Chartboost", "Interstitial advert", [&closings] { ++closings; });
    advert->show();
    ASSERT_EQ(card(), advert.get());

    const auto panel = find(*stage, "standInCard")->bounds(stage.get());
    EXPECT_TRUE(inside(panel, {0, 0, 1024, 600}));
    for (const auto* name : {"standInKind", "standInNetwork", "standInNote"}) {
        auto* field = dynamic_cast<runtime::TextField*>(find(*stage, name));
        ASSERT_NE(field, nullptr) << name;
        const auto box = field->bounds(stage.get());
        // The box starts at the field's corner but takes the size of the text itself, so words
        // that run past the panel fail even if the field's own box would fit.
        EXPECT_TRUE(inside({box.x, box.y, field->textWidth(), field->textHeight()}, panel)) << name;
    }
    EXPECT_EQ(dynamic_cast<runtime::TextField*>(find(*stage, "standInNetwork"))->text(), "Chartboost");
    EXPECT_NE(dynamic_cast<runtime::TextField*>(find(*stage, "standInNote"))->text().find("stand-in"),
              std::string::npos);
    auto* button = find(*stage, "standInClose");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(inside(button->bounds(stage.get()), panel));

    runtime::testing::shootStage(*stage, "screenshots/ads/stand-in-advert.png");

    click(*button);
    // The second click comes when the card has already left the stage; the callback must not run
    // again, so the count stays at 1.
    click(*button);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(closings, 1);

    // A rewarded video's card: both buttons on the card, side by side, and only the first press counts.
    std::vector<std::string> pressed;
    // This form takes a list of buttons, each with its stage name, its label and its own callback,
    // where the form above takes one closing callback.
    auto rewarded = runtime::make<StandInAdvert>(
        parts(), "Vungle", "Rewarded video",
        std::vector<StandInAdvert::Button>{
            {std::string(StandInAdvert::WATCH), "Watch to the end", [&pressed] { pressed.emplace_back("watch"); }},
            {std::string(StandInAdvert::CLOSE), "Close", [&pressed] { pressed.emplace_back("close"); }}});
    rewarded->show();
    const auto plate = find(*stage, "standInCard")->bounds(stage.get());
    auto* watch = find(*stage, StandInAdvert::WATCH);
    auto* close = find(*stage, StandInAdvert::CLOSE);
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(close, nullptr);
    const auto left = watch->bounds(stage.get());
    const auto right = close->bounds(stage.get());
    EXPECT_TRUE(inside(left, plate));
    EXPECT_TRUE(inside(right, plate));
    // Touching edges are allowed, overlapping ones are not: a left button ending at 500 passes if
    // the right one starts at 500.
    EXPECT_LE(left.x + left.width, right.x);
    const auto* label = dynamic_cast<runtime::TextField*>(find(*stage, "standInWatchLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->textWidth(), left.width) << "the label fits its button";
    runtime::testing::shootStage(*stage, "screenshots/ads/stand-in-rewarded.png");
    click(*watch);
    // Either button settles the card for both, so the late press on the other one must add nothing
    // to the list.
    click(*close);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(pressed, std::vector<std::string>{"watch"});
}

TEST_F(StandInsTest, EveryNetworkOnItsStandInShowsACardWhoseButtonsEndTheRequestAsTheKitWould)
{
    struct Case {
        std::string key;
        std::string setting;
        bool rewarded;
        /// Reported after "Watch to the end" (rewarded) or "Close" (interstitial), then after "Close" (rewarded).
        Reports watched;
        Reports closedEarly;
    };
    // The settings are in the form each network's adapter reads from the host settings. An empty
    // list means that the adapter must report nothing after the click, not that the outcome goes
    // unchecked. For an interstitial only the first list is read, as its card has a single ending.
    const std::vector<Case> cases = {
        {"adm", "unit-1", false, {}, {}},
        {"mbr", "appID,mb-1;mode,both", true, {"game:rewardVideoComplete"}, {"game:rewardVideoFail"}},
        {"adc", "appID,a;rewardZone,z", true, {"videoSuccess"}, {"videoFail"}},
        {"hyp", "distributorId,d;propertyId,p", true, {"videoSuccess"}, {"videoFail"}},
        {"ssa", "applicationKey,k-12345", true, {"videoSuccess"}, {"videoFail"}},
        {"aps", "zone", false, {}, {}},
        {"apn", "id", false, {}, {}},
        {"loo", "key-12345", false, {}, {}},
        {"hua", "on", false, {}, {}},
        {"xpl", "appHandle,h;appSecret,s-12345", false, {}, {}},
        {"adb", "on", false, {}, {}},
        {"fus", "key-12345", false, {}, {}},
        {"gho", "app", false, {}, {}},
        {"vun", "app", true, {"videoSuccess"}, {"videoFail"}},
        {"lov", "on", true, {"videoSuccess"}, {"videoFail"}},
        {"cbi", "app", false, {}, {}},
        {"zap", "key-12345", false, {}, {}},
        {"mco", "on", false, {}, {}},
    };
    for (const auto& test : cases) {
        // A card can be ended only once, so a rewarded network is run twice, one time for each
        // button. With 6 rewarded and 12 interstitial networks that makes 24 runs. The pairs point
        // into the table, which outlives them.
        const std::vector<std::pair<std::string_view, const Reports*>> endings =
            test.rewarded
                ? std::vector<std::pair<std::string_view, const Reports*>>{{StandInAdvert::WATCH, &test.watched},
                                                                           {StandInAdvert::CLOSE, &test.closedEarly}}
                : std::vector<std::pair<std::string_view, const Reports*>>{{StandInAdvert::CLOSE, &test.watched}};
        for (const auto& [button, expected] : endings) {
            SCOPED_TRACE(test.key + " " + std::string(button));
            // Settings, bridge and adapter are made anew for each ending, so nothing left by the
            // previous button can answer for this one.
            switchAllOn({{test.key, test.setting}});
            auto made = setup();
            const auto adapter = makeAdNetwork(adParts(made), test.key);
            // Twice: the answers to the start, then to what they started.
            poll();
            poll();
            // What the adapter reported while starting is dropped here, so the comparison at the
            // end sees only what the card's button caused.
            reports.clear();
            if (test.rewarded) {
                EXPECT_TRUE(adapter->isRewardedVideoAvailable("replace", "replace", "replace", "replace"));
                // No poll follows, so the rewarded card has to be up as soon as this call returns,
                // whereas an interstitial may need one round of reports first.
                adapter->showRewardedVideo();
            } else {
                adapter->showAd("level_end");
                poll();
            }
            ASSERT_NE(card(), nullptr) << "no card for " << test.key;
            EXPECT_EQ(find(*stage, StandInAdvert::WATCH) != nullptr, test.rewarded);
            click(*find(*stage, button));
            // The kit's answer to the click arrives with the poll; comparing before it would miss
            // the reports.
            poll();
            EXPECT_EQ(card(), nullptr);
            EXPECT_EQ(reports, *expected);
        }
    }
}

TEST_F(StandInsTest, TheKitsOwnDebugOutputFollowsTheHostLog)
{
    // Both "true" and "logcat" turn the host log on, while "false" and an empty setting leave it
    // off; the kits have to agree in all four cases.
    for (const auto& [dbg, verbose] :
         std::vector<std::pair<std::string, bool>>{{"true", true}, {"logcat", true}, {"false", false}, {"", false}}) {
        SCOPED_TRACE(dbg);
        configure({{"dbg", dbg}, {"lov", "on"}, {"mco", "on"}});
        // The order matters: it makes AppLovin kit 0 and mobileCore kit 1 in the checks below.
        useKits({Id::APPLOVIN, Id::MOBILECORE});
        auto made = setup();
        const auto applovin = makeAdNetwork(adParts(made), "lov");
        const auto mobileCore = makeAdNetwork(adParts(made), "mco");
        EXPECT_EQ(argsOf(kit(0), "setVerboseLogging"), runtime::ExtensionArgs{verbose});
        // The level is the second argument of init, and the numbers run against intuition: 0 goes
        // with the verbose log and 3 with the quiet one.
        EXPECT_EQ(argsOf(kit(1), "init").at(1), verbose ? 0 : 3);
    }
}

TEST_F(StandInsTest, WithHualeEveryBackKeyGoesToItsQuitPromptAndNoFurther)
{
    configure({{"hua", "on"}});
    useKits({Id::HUALE});
    auto made = setup();
    const auto huale = makeAdNetwork(adParts(made), "hua");
    int heardLater = 0;
    const auto later = runtime::make<runtime::Object>();
    // Added after the network was made, so the network's own listener comes first and can hold an
    // event back from this one.
    stage->listen<runtime::KeyboardEvent>(runtime::KeyboardEvents::KEY_DOWN, later.get(),
                                          [&heardLater](runtime::KeyboardEvent&) { ++heardLater; });

    runtime::KeyboardEvent back(runtime::KeyboardEvents::KEY_DOWN, runtime::Key::Back, AppController::BACK_KEY_CODE);
    stage->post(back);
    EXPECT_TRUE(back.defaultPrevented());
    runtime::KeyboardEvent other(runtime::KeyboardEvents::KEY_DOWN, runtime::Key::Enter, 13);
    // Enter is the control case: it must pass the network untouched, which shows that only Back is
    // held. Of the two keys posted, one reaches the quit prompt and the other the later listener,
    // so both counts are 1.
    stage->post(other);
    EXPECT_EQ(kit(0).callCount("onQuit"), 1);
    EXPECT_EQ(heardLater, 1) << "only the other key reaches a later listener";
}

}  // namespace
}  // namespace host::testing
