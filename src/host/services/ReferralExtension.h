#pragma once
/// The app side of the publisher family's install-referral extension: the install referral and its tag, the
/// device identifier that every statistic carries, and the package name; a small optional log; and the start of
/// the install report, sent once per device to each destination that has not yet accepted it.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/DeviceExtensions.h"
#include "host/services/ServiceLog.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/NamedStores.h"

namespace host {

class ReferralTransmitter;

/// Where the install report goes: the publisher's game-data service and the outside attribution service.
struct ReferralAddresses {
    std::string gameData;
    std::string attribution;
};

class ReferralExtension {
public:
    static constexpr std::string_view EXTENSION_ID = ExtensionIds::REFERRAL;
    static constexpr std::string_view MISSING_DEVICE_ID = DeviceExtensions::REFERRAL_MISSING;
    static constexpr std::string_view FAILED_DEVICE_ID = DeviceExtensions::REFERRAL_FAILED;
    static constexpr std::size_t DEFAULT_LOG_LINES = 100;

    /// Key to value; a trailing key without a value maps to nothing.
    using Referral = std::map<std::string, std::optional<std::string>>;

    ReferralExtension(runtime::ExtensionBridge& extensions, runtime::HttpClient& http, runtime::NamedStores& stores,
                      ReferralAddresses addresses, ServiceLog log);
    ~ReferralExtension();
    ReferralExtension(const ReferralExtension&) = delete;
    ReferralExtension& operator=(const ReferralExtension&) = delete;

    std::optional<std::string> getReferralTag() const;
    /// Absent without the extension; {"transmitted": "false"} when it cannot be read.
    std::optional<Referral> getReferral() const;
    std::optional<std::string> getDeviceID() const;
    std::optional<std::string> getPackageName() const;
    void init() const;
    void setLoggingEnabled(bool enabled);

    /// Appends the parts, joined by blanks, while logging is on.
    void log(const std::vector<std::string>& parts);
    /// Drops the oldest lines for good until at most `truncateTo` remain, then joins them by "\n".
    std::string getLog(int truncateTo = static_cast<int>(DEFAULT_LOG_LINES));

    /// Starts both destinations' reports for the platform `context`; nothing at all without the extension.
    void run(std::string_view context = "unknown");

    /// Reports still waiting for their answer.
    std::size_t pending() const;

private:
    std::optional<std::string> text(std::string_view function, std::string_view missing, std::string_view failed) const;

    runtime::ExtensionContext context_;
    runtime::HttpClient& http_;
    runtime::NamedStores& stores_;
    ReferralAddresses addresses_;
    ServiceLog serviceLog_;
    std::deque<std::string> log_;
    bool logEnabled_ = false;
    std::vector<std::unique_ptr<ReferralTransmitter>> transmitters_;
};

}  // namespace host
