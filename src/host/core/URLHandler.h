#pragma once
/// The link openers of the distribution contexts. Each sends the opened-link statistic where its platform does,
/// handles its own store scheme through the device's extension, and opens any other link with the machine's
/// link opener.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/IURLHandler.h"

namespace host {

class DeviceExtensions;
class HostPlatform;
class IGameDataAPI;

enum class URLHandlerKind { Standard, Nook, Nabi, SnappCloud, IOS };

/// What a link handler needs of the host.
struct URLHandlerPorts {
    HostPlatform& platform;
    DeviceExtensions& extensions;
    /// The statistics service; it may change during the run, so it is asked for at each link.
    std::function<IGameDataAPI*()> gameData;
    std::function<void(const std::string&)> debugLog;
};

class URLHandler : public IURLHandler {
public:
    URLHandler(URLHandlerKind kind, URLHandlerPorts ports) : kind_(kind), ports_(std::move(ports)) {}

    URLHandlerKind kind() const { return kind_; }
    void handleURL(const SimpleURL& link) override;

private:
    bool sendsStatistic() const;
    /// Handles the platform's own scheme; false when the link is not of it.
    bool handleOwnScheme(const SimpleURL& link);

    URLHandlerKind kind_;
    URLHandlerPorts ports_;
};

}  // namespace host
