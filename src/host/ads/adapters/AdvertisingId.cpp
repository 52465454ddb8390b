/*
 * Turns one answer about the advertising id into a user id. load() registers the listener before
 * it sends the request, loaded() acts on the first answer only, and ready_ gets the result last,
 * after the id has been passed to hide_.
 */
#include "host/ads/adapters/AdvertisingId.h"

#include "host/services/Tovid.h"

namespace host {

AdvertisingId::AdvertisingId(runtime::ExtensionBridge& extensions, std::string manager,
                             std::function<void(std::string_view)> log, std::function<void(std::string_view)> hide,
                             std::function<void(const std::string&)> ready)
    : extensions_(extensions), admob_(extensions, EXTENSION_ID), manager_(std::move(manager)), log_(std::move(log)),
      hide_(std::move(hide)), ready_(std::move(ready))
{
}

void AdvertisingId::load()
{
    admob_.on(std::string(LOADED), [this](const std::string& id) { loaded(id); });
    admob_.call("loadSystemAdvertisingId");
}

void AdvertisingId::loaded(const std::string& id)
{
    if (handled_) {
        return;
    }
    handled_ = true;
    std::string userId;
    if (!id.empty() && id != LIMITED) {
        hide_(id);
        log_(manager_ + " - using Id from Google");
        userId = id;
    } else {
        const Tovid tovid(extensions_);
        const auto deviceId = tovid.getTovid().value_or("");
        hide_(deviceId);
        log_(manager_ + " - hacking Id");
        // Package "a.b" with device id "42" gives "a.b::42"; a missing part is left empty, so with
        // neither the user id is "::".
        userId = tovid.getPackageName().value_or("") + "::" + deviceId;
    }
    ready_(userId);
}

}  // namespace host
