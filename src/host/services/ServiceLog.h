#pragma once
/// Where the services write: the developer trace and the host's debug log. Every line goes through one shared
/// mask first, so that a device id, an e-mail address or the coins token that a service learns is hidden in
/// every line written after, by any service.

#include <functional>
#include <memory>
#include <string_view>

#include "host/services/LogMask.h"

namespace host {

class ServiceLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// A log that writes nowhere.
    ServiceLog() : ServiceLog(Sink{}, Sink{}) {}
    ServiceLog(Sink trace, Sink debug);

    /// One line of the developer trace.
    void trace(std::string_view line) const;
    /// One line of the host's debug log.
    void debug(std::string_view line) const;

    /// Copies share the mask: what one service adds, all of them hide.
    void hideDeviceId(std::string_view deviceId) const { shared_->mask.add(deviceId, LogMask::Kind::DeviceId); }
    void hideEmail(std::string_view email) const { shared_->mask.add(email, LogMask::Kind::Email); }
    void hideSecret(std::string_view secret) const { shared_->mask.add(secret, LogMask::Kind::Secret); }

private:
    struct Shared {
        Sink trace;
        Sink debug;
        LogMask mask;
    };

    std::shared_ptr<Shared> shared_;
};

}  // namespace host
