/*
 * Keeps a local store and a remote service in step by sending whole snapshots and merging whole
 * replies. The constructor opens the local store, start() sends the first fetch, and each answer
 * comes back through answered(), which merges it, drops it or goes offline. Pushes and events take
 * the same path, so their replies are merged too. The offline flag only keeps the offline event
 * from being raised twice; it holds back no request.
 */
#include "host/services/DeviceSharedObject.h"

#include <stdexcept>

#include <fmt/format.h>

#include "host/services/DeviceIdHash.h"
#include "host/services/DeviceObjectReply.h"
#include "runtime/storage/StoreName.h"

namespace host {

namespace {

constexpr std::string_view DESKTOP = "desktop";
constexpr std::string_view RULE = "|-----------------------";

/// A header value as it may travel: line breaks and other control bytes would end the header early.
std::string headerValue(std::string_view value)
{
    std::string clean;
    for (const char c : value) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative,
        // compare below the space and be dropped.
        if (static_cast<unsigned char>(c) >= ' ' && c != '\x7f') {
            clean += c;
        }
    }
    return clean;
}

/// The local store's name: the device id, or its hash when the id is too long to name a file.
std::string storeName(std::string_view deviceId)
{
    // An empty id goes to the hash as well, so the store's name is never empty.
    if (!deviceId.empty() && deviceId.size() <= runtime::MAX_STORE_NAME) {
        return std::string(deviceId);
    }
    return deviceIdHash(deviceId);
}

// Decides what a push may send: "score" goes out, while "s.volume" and "s:packageNames" stay
// local.
bool isClientOwned(std::string_view key)
{
    return !key.starts_with(DeviceSharedObject::SERVER_SETTING_PREFIX) && !key.starts_with("s:");
}

std::string methodName(runtime::HttpMethod method)
{
    return method == runtime::HttpMethod::Get ? "GET" : "POST";
}

}  // namespace

runtime::Ref<DeviceSharedObject> DeviceSharedObject::prefetch(DeviceObjectService& service, std::string_view deviceId,
                                                              std::string_view packageName,
                                                              std::optional<std::string> context)
{
    auto store = runtime::make<DeviceSharedObject>(service, deviceId, packageName, std::move(context));
    // Started only after make() has returned, so a Ref already holds the object when start() posts
    // or sends.
    store->start();
    return store;
}

// The fetched set is read here, before start() adds the id, so shared_ tells whether an earlier
// store has claimed it. The service is kept by reference and must outlive this object.
DeviceSharedObject::DeviceSharedObject(DeviceObjectService& service, std::string_view deviceId,
                                       std::string_view packageName, std::optional<std::string> context)
    : service_(service), deviceId_(deviceId), packageName_(packageName), context_(std::move(context)),
      local_(service.stores.open(storeName(deviceId))), timers_(service.scheduler),
      shared_(service.fetched.contains(deviceId))
{
    service_.log.hideDeviceId(deviceId);
}

DeviceSharedObject::~DeviceSharedObject() = default;

void DeviceSharedObject::start()
{
    // A shared store arms no timeout and sends no fetch, so neither event comes from here.
    if (shared_) {
        return;
    }
    // Marked before any reply is in: a second store made meanwhile skips its fetch, and a failed
    // fetch is not repeated by later stores for the id.
    service_.fetched.insert(deviceId_);
    // Armed ahead of the desktop check, where dsoOffline() cancels it again.
    timeout_ = timers_.after(FETCH_TIMEOUT_MS, [this] {
        service_.log.debug("Manual Timeout triggered.  DSO if offline.");
        dsoOffline();
    });
    if (context_ == DESKTOP) {
        dsoOffline();
        return;
    }
    sendRequest(Request::Fetch, runtime::HttpMethod::Get, "/", {});
}

std::vector<runtime::HttpHeader> DeviceSharedObject::headers() const
{
    return {{"dso-tovid", headerValue(deviceId_)},
            {"dso-package", headerValue(packageName_)},
            {"dso-ctx", headerValue(context_.value_or(""))}};
}

void DeviceSharedObject::sendRequest(Request kind, runtime::HttpMethod method, std::string_view path, std::string body)
{
    // Without a base URL the address is empty rather than the bare path.
    const std::string url = service_.baseUrl.empty() ? std::string{} : service_.baseUrl + std::string(path);
    runtime::HttpRequest request = method == runtime::HttpMethod::Get
                                       ? runtime::HttpRequest::get(url)
                                       : runtime::HttpRequest::post(url, std::move(body));
    request.headers = headers();
    request.maxBytes = MAX_REPLY_BYTES;
    request.failOnErrorStatus = true;

    const auto& log = service_.log;
    log.debug(RULE);
    log.debug("| DUMPING DSO REQUEST");
    log.debug(RULE);
    log.debug("| URI:     " + url);
    log.debug("| Method:  " + methodName(method));
    log.debug(fmt::format("| Headers: ({} total)", request.headers.size()));
    for (const auto& header : request.headers) {
        log.debug(fmt::format("|          {}: {}", header.name, header.value));
    }
    log.debug(RULE);

    // The callback carries its own copy of the id, so answered() removes exactly this entry. The
    // handle stays in the map while the request runs, which is what pending() counts.
    const auto id = nextId_++;
    inFlight_[id] = service_.http.send(std::move(request),
                                       [this, id, kind](runtime::HttpResult& result) { answered(id, kind, result); });
}

void DeviceSharedObject::answered(std::uint64_t id, Request kind, runtime::HttpResult& result)
{
    // Removed first, so listeners of the events below no longer see this request in pending().
    inFlight_.erase(id);
    // Holds the object until the method ends, since a listener called by post() may let go of the
    // last other reference.
    const auto keep = self<DeviceSharedObject>();
    // A failed request of any kind goes offline, while an unusable reply further down does so only
    // for the first fetch. The failure's type changes nothing but the logged word.
    if (!result.ok()) {
        const bool refused = result.failure == runtime::HttpFailure::Insecure;
        service_.log.debug(fmt::format("DSO: {} event:{}", refused ? "Security Error" : "IO Error", result.reason));
        dsoOffline();
        return;
    }
    std::string why;
    const auto reply = DeviceObjectReply::read(result.response.body, &why);
    if (!reply) {
        // JSON without values is the server's answer, shown as it came; a reply that cannot be read says why.
        service_.log.trace(why == DeviceObjectReply::NO_SUB_OBJECTS ? "API Error:" + result.response.body
                                                                    : "Error:" + why);
        // A first fetch that brings nothing usable leaves the app with what it kept: it is offline.
        if (kind == Request::Fetch) {
            dsoOffline();
        }
        // After a bad reply to a push or an event nothing is merged, and a timeout still running
        // for the first fetch stays armed.
        return;
    }
    // Any good reply ends the wait, even one to a push that overtook the fetch. An offline flag
    // already set is not taken back.
    timeout_.cancel();
    // Merged before the event is posted, so listeners read the new values.
    merge(*reply);
    post(EVENT_SYNCED);
}

void DeviceSharedObject::merge(const DeviceObjectReply& reply)
{
    // Local keys that the reply lacks are kept. The order decides clashes: a key "s.x" in
    // subObjects is overwritten by "x" from serverSettings, which is stored under the same name.
    for (const auto& [key, value] : reply.subObjects.items()) {
        local_.set(key, value);
    }
    for (const auto& [name, value] : reply.serverSettings.items()) {
        local_.set(std::string(SERVER_SETTING_PREFIX) + name, value);
    }
    // Set even when the reply brought no list, so an earlier list is then replaced by an empty
    // one.
    local_.set(PACKAGE_NAMES_KEY, reply.packageNames);
    synced_ = true;
    // A failed write is only logged: the values are in memory, synced_ stays true and the event
    // still follows.
    if (const auto written = local_.flush(); !written) {
        service_.log.trace("Error: " + written.error());
    }
}

void DeviceSharedObject::push()
{
    // Made as an object from the start, so a store without client-owned keys sends {} and not
    // null.
    auto owned = nlohmann::json::object();
    for (const auto& key : local_.keys()) {
        if (isClientOwned(key)) {
            owned[key] = *local_.find(key);
        }
    }
    sendRequest(Request::Push, runtime::HttpMethod::Post, "/", owned.dump());
}

runtime::Status DeviceSharedObject::flush(int /*minDiskSpace*/)
{
    // This only starts the request; its answer comes later, so the returned status covers the
    // local write alone.
    push();
    return local_.flush();
}

void DeviceSharedObject::setProperty(std::string_view key, nlohmann::json value)
{
    local_.set(key, std::move(value));
    // Every call sends the full snapshot, so setting three keys makes three requests.
    push();
}

void DeviceSharedObject::setDirty(std::string_view /*key*/)
{
    push();
}

void DeviceSharedObject::transmitEvent(std::string_view name, nlohmann::json value)
{
    // An event "win" with the value 5 is sent as {"data":5,"event":"win"}.
    const nlohmann::json event = {{"event", std::string(name)}, {"data", std::move(value)}};
    sendRequest(Request::Event, runtime::HttpMethod::Post, "/event", event.dump());
}

std::optional<nlohmann::json> DeviceSharedObject::getServerSetting(std::string_view name) const
{
    const auto* value = local_.find(std::string(SERVER_SETTING_PREFIX) + std::string(name));
    // The caller gets a copy. A setting stored as null comes back as a JSON null, not as nothing.
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<nlohmann::json> DeviceSharedObject::getPackageNames() const
{
    const auto* value = local_.find(PACKAGE_NAMES_KEY);
    return value ? std::optional(*value) : std::nullopt;
}

void DeviceSharedObject::dsoOffline()
{
    if (offline_) {
        return;
    }
    timeout_.cancel();
    // Set before the event is posted, so a listener that calls dsoOffline() again returns at the
    // top.
    offline_ = true;
    post(EVENT_OFFLINE);
}

void DeviceSharedObject::dump() const
{
    service_.log.debug("Dump--------------");
    for (const auto& key : local_.keys()) {
        const auto& value = *local_.find(key);
        // Texts are logged without quotes, all other values as JSON.
        service_.log.debug(key + ": " + (value.is_string() ? value.get<std::string>() : value.dump()));
    }
}

runtime::Status DeviceSharedObject::close()
{
    return flush();
}

void DeviceSharedObject::connect()
{
    throw std::logic_error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send()
{
    throw std::logic_error("send() is unavailable for the DeviceSharedObject class");
}

}  // namespace host
