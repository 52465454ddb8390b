#pragma once
/// The request form that the game-data and coins clients share: each call is one GET of the service's base
/// address, "/api/", the call name, "?" and the percent-encoded query pairs in the order given, answered by a
/// JSON object. A call ends exactly once, at a later poll and never inside `call`: with the reply, or with error
/// details, which are the service's own error reply or an object whose `error` member says what went wrong (no
/// address, no connection, silence, an error status, a cut-off, oversized or unreadable reply, or JSON of the
/// wrong shape for the call). Calls are made and forgotten; dropping the client cancels those in flight.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/services/ServiceLog.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/Url.h"

namespace host {

class ApiClient {
public:
    using Reply = std::function<void(const nlohmann::json& reply)>;
    /// Whether a reply that is no error reply has the shape its call expects.
    using Shape = std::function<bool(const nlohmann::json& reply)>;

    /// Which replies are the service's error replies.
    enum class ErrorRule {
        /// Any reply with a member "error", null included.
        ErrorMember,
        /// A reply whose member "error" is there and not null.
        ErrorValue,
    };

    /// The `error` text of a reply that is no JSON at all.
    static constexpr std::string_view NOT_JSON = "the reply is not JSON";
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t{256} * 1024;
    /// Deeper replies are refused before they are built.
    static constexpr int MAX_DEPTH = 32;

    ApiClient(runtime::HttpClient& http, std::string baseUrl, ErrorRule rule, ServiceLog log);
    ~ApiClient();
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    /// The values of these keys are left out of the trace line of every call.
    void hideInTrace(std::string key) { hiddenKeys_.insert(std::move(key)); }

    /// Starts a call; either callback may be empty. A reply of another shape than `shape` accepts is a failure.
    void call(std::string_view name, const runtime::QueryPairs& query, const Shape& shape, Reply onSuccess,
              Reply onError);

    /// The address of a call, as it is sent.
    std::string address(std::string_view name, const runtime::QueryPairs& query) const;
    std::size_t pending() const { return inFlight_.size(); }

private:
    void finish(std::uint64_t id, runtime::HttpResult& result, const Shape& shape, const Reply& onSuccess,
                const Reply& onError);
    bool isErrorReply(const nlohmann::json& reply) const;

    runtime::HttpClient& http_;
    std::string baseUrl_;
    ErrorRule rule_;
    ServiceLog log_;
    std::set<std::string, std::less<>> hiddenKeys_;
    std::map<std::uint64_t, runtime::HttpHandle> inFlight_;
    std::uint64_t nextId_ = 0;
};

/// Error details for a failure that is no reply of the service's: {"error": why}.
nlohmann::json errorDetails(std::string_view why);

/// Parses a reply body as JSON no deeper than `maxDepth`; a discarded value when it is no such JSON.
nlohmann::json parseReply(std::string_view body, int maxDepth);

}  // namespace host
