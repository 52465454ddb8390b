#pragma once
/// What to ask of a web server: method, address, headers, body and the limits of this one request.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/Url.h"

namespace runtime {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

/// Why a header cannot go on the wire (a name that is not a token, a value with a line break), or nothing.
std::optional<std::string> headerProblem(const HttpHeader& header);

/// How far a transfer has come. A total is absent until the server has said how much it sends.
struct HttpProgress {
    std::size_t received = 0;
    std::optional<std::size_t> total;
    std::size_t sent = 0;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// An empty address, or one without a scheme, means the service has none: the request fails as offline.
    std::string url;
    /// Sent in this order. A name that is not a token, or a value with a line break, refuses the request.
    std::vector<HttpHeader> headers;
    /// The body of a POST.
    std::string body;
    /// The body's content type; empty for a POST means "application/x-www-form-urlencoded".
    std::string contentType;

    /// Overrides of the client's defaults, for this request only.
    std::optional<int> timeoutMs;
    std::optional<std::size_t> maxBytes;
    std::optional<int> maxRedirects;
    /// A reply with a status of 400 or above is then a failure, with the reply still attached.
    bool failOnErrorStatus = false;

    /// Called from `HttpClient::poll` whenever the transfer has moved, before the request completes.
    std::function<void(const HttpProgress&)> onProgress;

    static HttpRequest get(std::string url);
    /// A GET of `url` followed by "?" and the query in the order of `query`.
    static HttpRequest get(std::string url, const QueryPairs& query);
    /// A POST of form fields, encoded in the order given.
    static HttpRequest postForm(std::string url, const QueryPairs& fields);
    /// A POST of a raw body.
    static HttpRequest post(std::string url, std::string body, std::string contentType = {});

    HttpRequest& header(std::string name, std::string value);
};

}  // namespace runtime
