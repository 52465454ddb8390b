/*
 * Plays a scripted game against the host. `make` reads the script from the module, and joining the
 * stage creates the API object, adds the listeners and either completes the game half of the
 * handshake or waits for the host's. Each message heard passes through `note`, which keeps it in
 * the journal and sends it to the host's log, and may then set off the exercise or a quit request.
 */
#include "bridge/ProbeGame.h"

#include <pugixml.hpp>

#include "bridge/BridgeWords.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/ModuleFile.h"

namespace bridge {

namespace {

constexpr std::uint32_t PROBE_COLOUR = 0x2E6B5E;
constexpr double PROBE_WIDTH = 1024;
constexpr double PROBE_HEIGHT = 600;

ProbeScript readScript(const runtime::ModuleFile* module)
{
    ProbeScript script;
    // No module, no script file or an unreadable document all give the default script, so the
    // probe runs even without one.
    if (!module || !module->contains(ProbeGame::SCRIPT_FILE)) {
        return script;
    }
    auto document = module->readXml(ProbeGame::SCRIPT_FILE);
    if (!document) {
        return script;
    }
    const auto root = document->root();
    // Only the exact word "late" holds the handshake back; a missing attribute or any other word
    // means ready first.
    script.readyFirst = std::string_view(root.attribute("ready").as_string("first")) != "late";
    script.handlesBackButton = root.attribute("handlesBack").as_bool(false);
    script.quitOn = root.attribute("quitOn").as_string("");
    // A missing attribute selects the container-ready message, while one that is present but empty
    // turns the exercise off. The temporary string gives pugixml the terminated text it needs and
    // lives until the result has been copied.
    script.exerciseOn = root.attribute("exerciseOn").as_string(std::string(ZKGameEvent::CONTAINER_READY).c_str());
    script.exerciseQuits = root.attribute("exerciseQuits").as_bool(false);
    return script;
}

}  // namespace

ProbeGame::ProbeGame(ProbeScript script) : script_(std::move(script)), bridge_(std::make_shared<BridgeClass>())
{
    setName("probeGame");
}

EntryInstance ProbeGame::make(const EntryContext& context)
{
    auto probe = runtime::make<ProbeGame>(readScript(context.module.get()));
    return {probe, probe->bridgeClass(), {}};
}

void ProbeGame::created()
{
    auto backdrop = runtime::make<runtime::Shape>();
    backdrop->graphics().beginFill(PROBE_COLOUR);
    backdrop->graphics().drawRect(0, 0, PROBE_WIDTH, PROBE_HEIGHT);
    addChild(backdrop);
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] { joinStage(); });
}

void ProbeGame::joinStage()
{
    // The handshake belongs to the first stage joined; later additions leave the existing API
    // object and listeners alone.
    if (joined_) {
        return;
    }
    joined_ = true;
    api_ = bridge_->create(stage(), GAME_ID);
    // Set ahead of `gameReady` on both paths, so the flag is already in place when the handshake
    // completes.
    bridge_->setGameHandlesBackButton(script_.handlesBackButton);
    for (const auto word : ZKGameEvent::RAISED) {
        api_->addEventListener(word, this, &ProbeGame::heard);
    }
    if (script_.readyFirst) {
        bridge_->gameReady();
        return;
    }
    // Held back until the host half is done: the first frame after it.
    stage()->listen(runtime::DisplayEvents::ENTER_FRAME, this, [this] {
        // This listener stays on the stage and runs each frame; the second check stops it from
        // calling `ready` again once the bridge reports the game ready.
        if (bridge_->isContainerReady() && !bridge_->isGameReady()) {
            ready();
        }
    });
}

void ProbeGame::ready()
{
    // Before the stage is joined there is no API object, and the call does nothing.
    if (api_) {
        bridge_->gameReady();
    }
}

void ProbeGame::note(const std::string& line)
{
    // The journal takes the line at once, whether or not the host can hear it yet.
    journal_.push_back(line);
    if (!bridge_->isContainerReady()) {
        unsent_.push_back(line);
        return;
    }
    // Lines noted before the host could hear them go first.
    for (const auto& waiting : std::exchange(unsent_, {})) {
        api_->log(waiting);
    }
    api_->log(line);
}

void ProbeGame::heard(runtime::Event& event)
{
    note("heard:" + event.type());
    // When both settings name the same message, the exercise comes first and the quit request
    // follows it.
    if (!script_.exerciseOn.empty() && event.type() == script_.exerciseOn) {
        exercise();
    }
    if (!script_.quitOn.empty() && event.type() == script_.quitOn && api_) {
        // Noted before the request, because the load may end while the request is being handled.
        note("quitting from its own handler");
        // A reference of its own keeps the API object alive until `requestQuit` returns, even if
        // `api_` is released meanwhile.
        auto api = api_;
        api->requestQuit();
    }
}

void ProbeGame::exercise()
{
    // Held for the whole run, since a command may lead the host to act on this game before the
    // later calls are made.
    auto api = api_;
    if (!api) {
        return;
    }
    api->log("probe log");
    api->setFrameRate(30);
    api->changeProfile();
    api->openAppPurchasePage("com.glimmerhall.ashgrove");
    api->showAd(10, 20);
    api->showNextAd();
    api->removeAd();
    api->customCommand(CustomCommands::SHOW_THIRD_PARTY_AD);
    api->customCommand(CustomCommands::INCREMENT_RATE_BOX);
    api->requestPause();
    api->requestResume();
    api->setStageQuality("high");
    api->submitStat("stars", 3);
    api->showLeaderboard("probe_board");

    // Wrapping each answer in a `Value` gives all types one text form: a false login state is
    // noted as "entry:coinsGetLoggedIn=false" and an absent username as
    // "entry:coinsGetUsername=null".
    note("entry:isPackageInstalled=" + Value(api->isPackageInstalled("com.glimmerhall.fernhollow")).toText());
    note("entry:usingGameServices=" + Value(api->usingGameServices()).toText());
    note("entry:getGameServicesName=" + Value(api->getGameServicesName()).toText());
    api->displayScoreboard("probe_board");
    api->hideScoreboard();
    api->submitScore("probe_board", 1200, "extra");
    api->grantAchievement(" probe\nachievement ");
    api->showAchievements();
    note("entry:hasAchievement=" + Value(api->hasAchievement("probe")).toText());
    api->initChartBoost("app", "signature");
    api->chartBoostShowInterstitial("probe");
    api->chartBoostShowMoreApps();
    api->show3rdPartyAd("probe_location");
    note("entry:getFilePath=" + Value(api->getFilePath("levels/probe.xml")).toText());
    note("entry:getConfigVariable=" + Value(api->getConfigVariable("probeVariable")).toText());
    api->initPocketChange("probe");
    api->showRewardScreen();
    api->showShopScreen();
    api->reportGameState(GameStates::MAIN_MENU);
    api->reportGameState(GameStates::LEVEL_SELECT);
    api->reportGameState(GameStates::PLAYING);
    api->reportGameState(GameStates::LEVEL_END);
    api->reportGameState(GameStates::GAME_END);
    api->showRewardsOverlay("a", "b");
    api->hideRewardsOverlay();
    auto& coins = bridge_->coins();
    coins.init("probe", 1);
    note("entry:coinsGetLoggedIn=" + Value(coins.loggedIn()).toText());
    note("entry:coinsGetUsername=" + Value(coins.username()).toText());
    coins.grantCurrency("gold", 5, "probe", "exercise");
    coins.spendCurrency("gold", 2, "probe", "exercise");
    bridge_->gamedata()->subscribe("probe@example.org", "Probe");
    bridge_->gamedata()->logStat(99, "probe");
    auto& insights = bridge_->insights();
    insights.init("a", "b");
    note("entry:insightsIsABLoaded=" + Value(insights.isABLoaded("t")).toText());
    // The entries the client has no operation for are reached by name all the same.
    for (const auto name :
         {Entries::GET_DEVICE_ID, Entries::IS_REWARDED_VIDEO_AVAILABLE, Entries::SHARE_TEXT, Entries::LOG_EVENT,
          Entries::SCHEDULE_LOCAL_NOTIFICATION, Entries::REQUEST_REWARDED_VIDEO, Entries::SHOW_CURRENCY_OFFER}) {
        // These calls pass no arguments, so the host's operations fall back on whatever they use
        // for missing ones.
        note("entry:" + std::string(name) + "=" + bridge_->apiCall(name, {}).toText());
    }
    // Kept last, because handling these may end the load and nothing after them could be relied on
    // to run.
    if (script_.exerciseQuits) {
        api->showMoreGames();
        api->requestQuit();
    }
}

}  // namespace bridge
