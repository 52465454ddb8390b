#include "host/hub/Host.h"

#include "host/core/OfflineGameData.h"
#include "host/hub/AppController.h"
#include "host/hub/GameWrapper.h"
#include "runtime/display/Stage.h"

namespace host {

// The later members read env rather than the parameter, which has been moved from; this relies on
// env being declared first in Host.
Host::Host(HostEnvironment environment)
    : env(std::move(environment)), files(env.appStorage), extensions(env.platform), debug(env.platform, extensions)
{
    // What runs when nothing is configured: every service is there, and none of them reaches a server.
    interstitialAdManager = std::make_unique<NoInterstitials>();
    rewardAdManager = std::make_unique<NoRewardedVideos>([this](std::string_view word) {
        // Looked up at each call because appController is still null during construction; words
        // sent before it is set are dropped.
        if (appController) {
            appController->gameWrapper().notifyGame(word);
        }
    });
    tracking = std::make_unique<NoTracking>(debug.writer());
    retention = std::make_unique<NoRetention>();
    sharing = std::make_unique<NoSharing>();
    overlays = std::make_unique<NoOverlays>(debug.writer());
    quickLaunch = std::make_unique<NoQuickLaunch>();
    gameData = std::make_unique<OfflineGameData>([this](std::function<void()> fn) { defer(std::move(fn)); });
    coins = std::make_unique<NoCoins>();
}

Host::~Host() = default;

void Host::logStat(int stat, std::string_view data)
{
    // A statistic that throws becomes a debug line, so callers can carry on with their own work.
    try {
        gameData->logStat(stat, data);
    } catch (const std::exception& error) {
        textDebug(std::string("statistic ") + std::to_string(stat) + " not sent: " + error.what());
    }
}

void Host::addLayer(const runtime::Ref<runtime::DisplayObject>& layer, std::optional<int> index)
{
    std::erase_if(layers_, [](const auto& each) { return each.expired(); });
    // Adding the same object again moves no entry and makes no duplicate; only the stage call
    // below is repeated.
    if (!isLayer(*layer)) {
        layers_.push_back(layer);
    }
    if (index) {
        env.stage.addChildAt(layer, *index);
    } else {
        env.stage.addChild(layer);
    }
}

bool Host::isLayer(const runtime::DisplayObject& object) const
{
    for (const auto& each : layers_) {
        // Compares addresses; an expired entry locks to null and so matches no object.
        if (each.lock().get() == &object) {
            return true;
        }
    }
    return false;
}

void Host::defer(std::function<void()> fn)
{
    // Finished calls are dropped as new ones come, so the list stays as short as what is pending.
    std::erase_if(deferred_, [](const DelayHandle& handle) { return !handle.pending(); });
    deferred_.push_back(env.delays.after(0, std::move(fn)));
}

}  // namespace host
