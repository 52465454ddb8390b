#pragma once
/// The wait of a rewarded network for the device's advertising id, which the AdMob extension reads: its first
/// answer gives the user id the network knows the player by, and later answers are ignored. A device that gives
/// no id, or only "limited", is known by the package name, "::" and the device id instead.

#include <functional>
#include <string>
#include <string_view>

#include "host/ads/adapters/NetworkKit.h"

namespace host {

class AdvertisingId {
public:
    static constexpr std::string_view EXTENSION_ID = "com.admob.ads";
    static constexpr std::string_view LOADED = "SYSTEM_AD_ID_LOADED";
    static constexpr std::string_view LIMITED = "limited";

    /// `manager` opens the log lines ("HyprMX Manager"); `log` writes one; `hide` masks an id in every later
    /// line; `ready` gets the user id, once.
    AdvertisingId(runtime::ExtensionBridge& extensions, std::string manager, std::function<void(std::string_view)> log,
                  std::function<void(std::string_view)> hide, std::function<void(const std::string&)> ready);

    /// Asks the AdMob extension for the id; without it no answer ever comes.
    void load();

private:
    void loaded(const std::string& id);

    runtime::ExtensionBridge& extensions_;
    NetworkKit admob_;
    std::string manager_;
    std::function<void(std::string_view)> log_;
    std::function<void(std::string_view)> hide_;
    std::function<void(const std::string&)> ready_;
    bool handled_ = false;
};

}  // namespace host
