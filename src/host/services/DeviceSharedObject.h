#pragma once
/// A key/value store bound to the device, kept in a local store between runs and in step with the publisher's
/// device-object service, which keeps the same values for the device's id. The app owns every key but those
/// starting "s." (the server's settings) and "s:packageNames" (the server's package list); the server may
/// overwrite the app's keys at every reply.
///
/// A reply is checked whole before anything of it is merged: only a good reply raises "dso_synced". The store
/// raises "dso_offline" once, at the first failed request, at a bad reply to its first fetch (so that nobody
/// pushes defaults over values the server could not send), when its first fetch goes unanswered for 20 s, and
/// at once in the desktop context. Requests still go out after that, and good replies are still merged.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/services/ServiceLog.h"
#include "runtime/events/Object.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/time/Timers.h"

namespace host {

struct DeviceObjectReply;

/// What the device-bound stores of a run share.
struct DeviceObjectService {
    runtime::HttpClient& http;
    runtime::NamedStores& stores;
    runtime::Scheduler& scheduler;
    std::string baseUrl;
    ServiceLog log;
    /// The device ids fetched in this run: a later store for one of them shares the local store and fetches
    /// nothing.
    std::set<std::string, std::less<>> fetched;
};

class DeviceSharedObject : public runtime::Object {
public:
    static constexpr std::string_view EVENT_SYNCED = "dso_synced";
    static constexpr std::string_view EVENT_OFFLINE = "dso_offline";
    static constexpr double FETCH_TIMEOUT_MS = 20'000;
    static constexpr std::string_view SERVER_SETTING_PREFIX = "s.";
    static constexpr std::string_view PACKAGE_NAMES_KEY = "s:packageNames";
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t{1024} * 1024;

    /// Makes the store of a device and starts its first fetch. In the desktop context it goes offline before it
    /// is handed back, so no listener hears that.
    static runtime::Ref<DeviceSharedObject> prefetch(DeviceObjectService& service, std::string_view deviceId,
                                                     std::string_view packageName = {},
                                                     std::optional<std::string> context = std::nullopt);

    DeviceSharedObject(DeviceObjectService& service, std::string_view deviceId, std::string_view packageName,
                       std::optional<std::string> context);
    ~DeviceSharedObject() override;

    /// The live values; a change stays in memory until the next push or local write.
    runtime::NamedStore& data() { return local_; }
    const runtime::NamedStore& data() const { return local_; }

    /// Pushes every client-owned key, then writes the local store; answers whether that reached the disk.
    /// Free disk space is the platform's to ensure, so `minDiskSpace` asks nothing more.
    runtime::Status flush(int minDiskSpace = 0);
    /// Sets the key and pushes, without a local write.
    void setProperty(std::string_view key, nlohmann::json value = nullptr);
    /// Pushes; every client-owned key is sent anyway.
    void setDirty(std::string_view key);
    void transmitEvent(std::string_view name, nlohmann::json value = "");
    std::optional<nlohmann::json> getServerSetting(std::string_view name) const;
    std::optional<nlohmann::json> getPackageNames() const;
    /// Goes offline; nothing the second time.
    void dsoOffline();
    /// Writes every key with its value to the host's debug log.
    void dump() const;
    runtime::Status close();
    void clear() {}
    [[noreturn]] void connect();
    [[noreturn]] void send();

    bool synced() const { return synced_; }
    bool offline() const { return offline_; }
    std::size_t pending() const { return inFlight_.size(); }

private:
    enum class Request { Fetch, Push, Event };

    void start();
    void sendRequest(Request kind, runtime::HttpMethod method, std::string_view path, std::string body);
    void answered(std::uint64_t id, Request kind, runtime::HttpResult& result);
    void merge(const DeviceObjectReply& reply);
    void push();
    std::vector<runtime::HttpHeader> headers() const;

    DeviceObjectService& service_;
    std::string deviceId_;
    std::string packageName_;
    std::optional<std::string> context_;
    runtime::NamedStore& local_;
    runtime::Timers timers_;
    runtime::TimerHandle timeout_;
    std::map<std::uint64_t, runtime::HttpHandle> inFlight_;
    std::uint64_t nextId_ = 0;
    bool shared_ = false;
    bool synced_ = false;
    bool offline_ = false;
};

}  // namespace host
