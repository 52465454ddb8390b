#include "host/services/ApiClient.h"

#include <fmt/format.h>

namespace host {

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

}  // namespace

nlohmann::json errorDetails(std::string_view why)
{
    return nlohmann::json{{"error", std::string(why)}};
}

nlohmann::json parseReply(std::string_view body, int maxDepth)
{
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limit = [&tooDeep, maxDepth](int depth, nlohmann::json::parse_event_t,
                                                                         nlohmann::json&) {
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    auto parsed = nlohmann::json::parse(body, limit, false);
    return tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : parsed;
}

ApiClient::ApiClient(runtime::HttpClient& http, std::string baseUrl, ErrorRule rule, ServiceLog log)
    : http_(http), baseUrl_(std::move(baseUrl)), rule_(rule), log_(std::move(log))
{
}

ApiClient::~ApiClient() = default;

std::string ApiClient::address(std::string_view name, const runtime::QueryPairs& query) const
{
    return fmt::format("{}/api/{}?{}", baseUrl_, runtime::percentEncode(name), runtime::buildQuery(query));
}

void ApiClient::call(std::string_view name, const runtime::QueryPairs& query, const Shape& shape, Reply onSuccess,
                     Reply onError)
{
    runtime::QueryPairs shown = query;
    for (auto& [key, value] : shown) {
        if (hiddenKeys_.contains(key)) {
            value.clear();
        }
    }
    log_.trace(fmt::format("[APICall] {}", address(name, shown)));

    // Without an address the request fails as offline at the next poll, and no socket is opened.
    auto request = runtime::HttpRequest::get(baseUrl_.empty() ? std::string{} : address(name, query));
    request.maxBytes = MAX_REPLY_BYTES;
    request.failOnErrorStatus = true;
    const auto id = nextId_++;
    inFlight_[id] = http_.send(std::move(request),
                               [this, id, shape, onSuccess = std::move(onSuccess), onError = std::move(onError)](
                                   runtime::HttpResult& result) { finish(id, result, shape, onSuccess, onError); });
}

bool ApiClient::isErrorReply(const nlohmann::json& reply) const
{
    if (!reply.is_object()) {
        return false;
    }
    const auto member = reply.find("error");
    if (member == reply.end()) {
        return false;
    }
    return rule_ == ErrorRule::ErrorMember || !member->is_null();
}

void ApiClient::finish(std::uint64_t id, runtime::HttpResult& result, const Shape& shape, const Reply& onSuccess,
                       const Reply& onError)
{
    // The web client holds this call's callbacks while it runs them, so the handle may go first.
    inFlight_.erase(id);
    const auto fail = [&onError](const nlohmann::json& details) {
        if (onError) {
            onError(details);
        }
    };
    if (!result.ok() && result.failure != runtime::HttpFailure::ErrorStatus) {
        fail(errorDetails(fmt::format("{}: {}", runtime::failureName(result.failure), result.reason)));
        return;
    }
    const auto reply = parseReply(result.response.body, MAX_DEPTH);
    if (result.response.status >= FIRST_ERROR_STATUS) {
        // A service that explains its error status is heard out; any other error status speaks for itself.
        fail(isErrorReply(reply) ? reply : errorDetails(fmt::format("status {}", result.response.status)));
        return;
    }
    if (reply.is_discarded()) {
        fail(errorDetails(NOT_JSON));
        return;
    }
    if (isErrorReply(reply)) {
        fail(reply);
        return;
    }
    if (!shape(reply)) {
        fail(errorDetails("the reply has the wrong shape"));
        return;
    }
    if (onSuccess) {
        onSuccess(reply);
    }
}

}  // namespace host
