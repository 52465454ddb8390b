/*
 * Links one loaded game to its host. gameReady and containerReady may come in either order; the
 * later one runs finishHandshake, which posts the ready event to the game and then sends the host
 * the game's ready command. Commands leave through containerDispatch and named calls through
 * apiCall, while onContainerMessage turns host messages into events on the instance.
 */
#include "bridge/BridgeClass.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bridge/BridgeWords.h"
#include "bridge/ZKGameAPI.h"
#include "bridge/ZKGameEvent.h"

namespace bridge {

namespace {
constexpr std::string_view ALREADY_INITIALIZED = "ZKGameAPI Already Initialized.";
constexpr std::string_view NOT_INITIALIZED = "ZKGameAPI Not initialized; call create(Stage,gameId).";
constexpr std::string_view NOT_READY = "API not ready; wait for ZKGameEvent.CONTAINER_READY.";

/// Host messages that raise an event of their own word; "zkSetPlatform" raises "zkwSetPlatform".
constexpr std::string_view RAISED_AS_THEMSELVES[] = {
    Messages::PROFILE_CHANGED,    Messages::USER_PRESSED_BACK_BUTTON, Messages::GAME_PAUSING,  Messages::GAME_RESUMED,
    Messages::MORE_GAMES_SHOWING, Messages::MORE_GAMES_DISMISSED,     Messages::GAME_QUITTING,
};
}  // namespace

// coins_ and insights_ receive the bridge before its ready flags and instance_ are initialised, so
// their constructors must not call into it.
BridgeClass::BridgeClass(TraceOutput trace)
    : trace_(std::move(trace)), playerName_(PLAYER_NOT_SET), coins_(*this), insights_(*this)
{
}

BridgeClass::~BridgeClass() = default;

runtime::Ref<ZKGameAPI> BridgeClass::create(runtime::Stage* stage, std::string_view gameId)
{
    if (instance_) {
        throw std::logic_error(std::string(ALREADY_INITIALIZED));
    }
    instance_ = runtime::make<ZKGameAPI>(ZKGameAPI::CreateKey{}, *this, stage, std::string(gameId));
    // Overwrites whatever setPlatform wrote earlier, so the host's name sticks only when it is
    // written after create.
    platform_ = PLATFORM_NOT_SET;
    gamedata_ = std::make_unique<GamedataAPI>(*this);
    config_.emplace();
    return instance_;
}

ZKGameAPI& BridgeClass::getInstance() const
{
    if (!instance_) {
        throw std::logic_error(std::string(NOT_INITIALIZED));
    }
    return *instance_;
}

void BridgeClass::gameReady()
{
    if (gameReady_) {
        return;
    }
    // Called only for its throw: without an instance gameReady_ stays false, so the game can call
    // again after create.
    getInstance();
    gameReady_ = true;
    if (containerReady_) {
        finishHandshake();
    }
}

void BridgeClass::containerReady(CommandEntry entry)
{
    containerCallback_ = std::move(entry);
    containerReady_ = true;
    if (gameReady_) {
        finishHandshake();
    }
}

void BridgeClass::finishHandshake()
{
    // The game builds its first screens on this event, before the host hears that the game is ready.
    auto instance = instance_;
    if (!instance) {
        return;
    }
    ZKGameEvent ready(ZKGameEvent::CONTAINER_READY);
    // The local reference keeps the instance alive even if a listener disposes of the bridge
    // during this event.
    instance->post(ready);
    containerDispatch(Commands::GAME_READY, instance->gameId());
}

void BridgeClass::containerDispatch(std::string_view word, std::string_view gameId, const Args& args)
{
    if (!containerReady_) {
        throw std::logic_error(std::string(NOT_READY));
    }
    trace(fmt::format("**dispatch internal:{}", word));
    // Held here, so that a host that ends this load inside the command still finds its entry alive.
    const CommandEntry entry = containerCallback_;
    if (entry) {
        entry(word, gameId, args);
    }
}

Value BridgeClass::apiCall(std::string_view name, const Args& args)
{
    const auto table = wrapperAPI_;
    if (!table) {
        return {};
    }
    const Callable* operation = table->find(name);
    if (!operation) {
        return {};
    }
    // The table and the operation are held as copies, so an operation that leads the host to set
    // another table does not destroy itself while it runs.
    const Callable call = *operation;
    std::string message;
    int id = 0;
    try {
        return call(args);
    } catch (const CallError& error) {
        message = error.what();
        id = error.id();
    } catch (const std::exception& error) {
        message = error.what();
    }
    // Only a CallError brings its own id. A std::runtime_error "x" out of "coinsGrant" is logged
    // as "failed api call of:coinsGrant message:x error id:0".
    containerDispatch(Commands::LOG, FAILED_CALL_GAME_ID,
                      {fmt::format("failed api call of:{} message:{} error id:{}", name, message, id)});
    return {};
}

void BridgeClass::trace(std::string_view line) const
{
    if (trace_) {
        trace_(line);
    }
}

bool BridgeClass::setCallTable(std::shared_ptr<const CallTable> table)
{
    wrapperAPI_ = std::move(table);
    return true;
}

void BridgeClass::onContainerMessage(std::string_view word, const Args& args)
{
    trace(fmt::format("on container message:{}/{}", word, args.size()));
    // An early message is dropped, not queued, so the game does not get it later.
    if (!gameReady_) {
        trace("container msg ignored, game not ready.");
        return;
    }
    auto instance = instance_;
    if (!instance) {
        return;
    }
    if (word == Messages::SET_PLATFORM) {
        ZKGameEvent event(ZKGameEvent::SETTING_PLATFORM);
        instance->post(event);
        return;
    }
    // A word outside this list, such as "rewardVideoComplete", raises no event here.
    for (const auto raised : RAISED_AS_THEMSELVES) {
        if (word == raised) {
            ZKGameEvent event(raised);
            instance->post(event);
            return;
        }
    }
}

void BridgeClass::dispose()
{
    // instance_ is emptied before the listeners go, so code that runs meanwhile finds no instance,
    // and a second dispose does nothing. Both ready flags keep their values.
    auto instance = std::move(instance_);
    instance_ = nullptr;
    if (instance) {
        instance->disposeListeners();
    }
}

}  // namespace bridge
