/*
 * Turns the short calls an adapter makes into work on the parts it was built with: settings, log,
 * tracking, managers and hooks. Settings that are absent become empty text. Joining a manager that
 * is absent throws, while the later reports to a manager or hook that is absent do nothing, so an
 * adapter may report without checking its roles first.
 */
#include "host/ads/adapters/NetworkAdapter.h"

#include <stdexcept>

#include "host/core/ALSettings.h"
#include "host/services/LogMask.h"

namespace host {

namespace {

DebugLogFn debugOf(const ServiceLog& log)
{
    // Captured by copy: the base class is built before `display_` exists, and a reference into
    // `parts` could dangle once the constructor returns.
    return [log](const std::string& line) { log.debug(line); };
}

}  // namespace

// Looks the extension up but does not insist on it; a subclass that cannot work without it calls
// `kit().require()`, as MobileCoreAd does before its first call.
NetworkAdapter::NetworkAdapter(const AdParts& parts, std::string_view extensionId, std::optional<std::string> name)
    : AdNetworkBase(debugOf(parts.display.log), std::move(name)), setup_(parts.setup), extensions_(parts.extensions),
      tracking_(parts.tracking), display_(parts.display), kit_(parts.extensions, extensionId)
{
}

std::string NetworkAdapter::setting(std::string_view key) const
{
    return settings().getSetting(key).value_or("");
}

std::string NetworkAdapter::subSetting(std::string_view key, std::string_view sub) const
{
    return settings().getSubSetting(key, sub).value_or("");
}

bool NetworkAdapter::kitDebugLogging() const
{
    return settings().is("dbg", "true") || settings().is("dbg", "logcat");
}

std::string NetworkAdapter::buildValue(std::string_view name) const
{
    return settings().buildValue(name).value_or("");
}

std::string NetworkAdapter::hideKey(std::string_view key) const
{
    // Telling the log is the lasting effect, so a caller may drop the returned text, but should
    // call this before any line that could contain the key.
    display_.log.hideSecret(key);
    return maskDeviceId(key);
}

void NetworkAdapter::track(std::string_view prefix) const
{
    // With the prefix "shown_" and the name "mobilecore" the event is "shown_mobilecore"; without
    // a name it ends in "null".
    tracking_.trackCustomEvent(std::string(prefix) + name());
}

void NetworkAdapter::joinInterstitials()
{
    if (!setup_.interstitials) {
        throw std::runtime_error("there is no interstitial manager to join");
    }
    // Hands out the adapter itself, so MobileCoreAd joins last, when its kit is initialised and
    // its status handler is set.
    setup_.interstitials->includeAdProvider(*this);
}

void NetworkAdapter::joinRewards()
{
    if (!setup_.rewards) {
        throw std::runtime_error("there is no rewarded-video manager to join");
    }
    setup_.rewards->includeAdProvider(*this);
}

void NetworkAdapter::backup() const
{
    if (setup_.interstitials) {
        setup_.interstitials->showBackupAd();
    }
}

void NetworkAdapter::videoSucceeded() const
{
    if (setup_.rewards) {
        setup_.rewards->videoSuccess();
    }
}

void NetworkAdapter::videoFailed() const
{
    if (setup_.rewards) {
        setup_.rewards->videoFail();
    }
}

void NetworkAdapter::presentOrBackup(bool ready, std::string_view notReady, const std::function<void()>& present) const
{
    if (ready) {
        present();
        return;
    }
    debug(notReady);
    backup();
}

// Only the failure is reported here. Once `start` has run, the outcome has to come through
// `videoSucceeded` or `videoFailed`.
void NetworkAdapter::startOrFail(bool ready, std::string_view notReady, const std::function<void()>& start) const
{
    if (ready) {
        start();
        return;
    }
    debug(notReady);
    videoFailed();
}

void NetworkAdapter::notifyGame(std::string_view word) const
{
    if (display_.hooks.notifyGame) {
        display_.hooks.notifyGame(word);
    }
}

void NetworkAdapter::checkOverlays(std::string_view location) const
{
    if (display_.hooks.checkOverlays) {
        display_.hooks.checkOverlays(location);
    }
}

}  // namespace host
