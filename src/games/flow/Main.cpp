/*
 * Assembles one load of a game from the run's context and ties it to the host in three stages.
 * Construction checks the context, then builds the game and the flow over it. Joining the stage
 * creates the bridge instance and subscribes to it before declaring the game ready. The
 * container-ready event then starts the flow, so no controller exists until that event.
 */
#include "games/flow/Main.h"

#include <stdexcept>

#include "bridge/ZKGameEvent.h"
#include "games/flow/HostRelay.h"
#include "games/flow/NoScreens.h"
#include "runtime/display/Stage.h"
#include "runtime/machine/Machine.h"
#include "runtime/modules/Symbols.h"
#include "runtime/text/FontLibrary.h"

namespace games {
namespace {

/// The fonts the game's texts are drawn with: the run's, or the package's own when the run lends none.
std::shared_ptr<const runtime::FontLibrary> fontsFor(const bridge::EntryContext& context)
{
    if (context.fonts) {
        return context.fonts;
    }
    if (!context.machine) {
        throw std::invalid_argument("a game needs the run's fonts or its machine to find them");
    }
    return std::make_shared<const runtime::FontLibrary>(context.machine->paths().package / "fonts");
}

Game::Setup setupFor(const bridge::EntryContext& context, HostLink& host)
{
    // Checked before the pointers are dereferenced below. Fonts are left out because fontsFor has
    // a fallback for them, and `network` is passed on as it comes.
    if (!context.scheduler || !context.random || !context.stores || !context.sound || !context.module) {
        throw std::invalid_argument("a game needs the run's scheduler, random source, stores, sound and module");
    }
    auto fonts = fontsFor(context);
    // The log callback and the host pointer both refer to `host`, so the link must outlive the
    // game; Main declares `host_` before `game_`, which destroys them in the right order.
    return Game::Setup{.stage = context.stage,
                       .scheduler = *context.scheduler,
                       .random = *context.random,
                       .fonts = fonts,
                       .symbols = runtime::Symbols::create(context.module, fonts),
                       .stores = *context.stores,
                       .mixer = *context.sound,
                       .log = [&host](std::string_view line) { host.log(line); },
                       .host = &host,
                       .network = context.network};
}

}  // namespace

bridge::EntryInstance Main::make(const bridge::EntryContext& context, Parts parts)
{
    auto root = runtime::make<Main>(context, std::move(parts));
    // The host gets the same bridge object that the root will use in joinStage.
    return bridge::EntryInstance{root, root->bridge_};
}

// Members are built in the order the header declares them, so `host_` exists, though not yet
// bound, when the game takes its address, and the flow comes after the game and screens it refers
// to. NoScreens stands in when no screens are given, because the flow needs a real object.
Main::Main(const bridge::EntryContext& context, Parts parts)
    : bridge_(std::make_shared<bridge::BridgeClass>()),
      screens_(parts.screens ? std::move(parts.screens) : std::make_unique<NoScreens>()),
      game_(std::make_unique<Game>(parts.game, setupFor(context, host_))),
      flow_(std::make_unique<Flow>(*game_, parts.flow, *screens_))
{
    setName("gameMain");
    addChild(game_->rootRef());
    addChild(game_->layersRef());
}

Main::~Main()
{
    // The flow and its controllers go before the game whose bus and root they use.
    flow_.reset();
}

void Main::created()
{
    Sprite::created();
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] { joinStage(); });
}

void Main::joinStage()
{
    // The event comes again if the root is taken off the stage and put back; a second pass would
    // make another bridge instance and subscribe twice.
    if (joined_) {
        return;
    }
    joined_ = true;
    // Before the host is asked for anything, so that the promotion's monitor runs from the game's first moment.
    screens_->startPromotion(*game_);
    // Needs the stage, which is why the bridge instance is not made in the constructor.
    api_ = bridge_->create(stage(), game_->table().gameId);
    host_.bind(api_);
    HostRelay& relay = flow_->relay();
    // All four listeners are in place before gameReady, in case the host answers during that call.
    api_->addEventListener(bridge::ZKGameEvent::CONTAINER_READY, this, &Main::onApiReady);
    api_->addEventListener(bridge::ZKGameEvent::GAME_PAUSING, &relay, &HostRelay::onGamePausing);
    api_->addEventListener(bridge::ZKGameEvent::GAME_RESUMED, &relay, &HostRelay::onGameResumed);
    api_->addEventListener(bridge::ZKGameEvent::GAME_QUITTING, &relay, &HostRelay::onGameQuitting);
    api_->gameReady();
    relay.listenForScenes();
}

void Main::onApiReady()
{
    // The game manager starts listening only here, so an earlier host pause holds the clock but
    // shows no pause screen.
    flow_->start();
}

}  // namespace games
