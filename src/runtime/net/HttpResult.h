#pragma once
/// How a request ended: a reply with its status, or a failure with its kind and a reason in words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/net/HttpRequest.h"

namespace runtime {

enum class HttpFailure {
    None,
    /// The service has no address; nothing was sent.
    Offline,
    /// The request itself was unfit to send: a bad header, an unsupported scheme, a malformed address.
    BadRequest,
    Unresolved,
    Refused,
    TimedOut,
    /// The server's certificate could not be verified, or the secure connection failed.
    Insecure,
    TooManyRedirects,
    /// The reply has a status of 400 or above and the request asked for that to count as a failure.
    ErrorStatus,
    /// The connection ended before the whole body had arrived.
    CutOff,
    /// The reply is larger than the request's size limit.
    TooLarge,
    /// Anything else the transport reports.
    Network,
};

std::string_view failureName(HttpFailure failure);

struct HttpResponse {
    int status = 0;
    /// In the order received, of the last reply when redirects were followed.
    std::vector<HttpHeader> headers;
    std::string body;
    /// The address the reply came from, after redirects.
    std::string url;

    /// The first header of that name, compared without case.
    std::optional<std::string> header(std::string_view name) const;
};

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    std::string reason;
    /// Whatever had arrived: the whole reply on success and on an error status.
    HttpResponse response;

    bool ok() const { return failure == HttpFailure::None; }
};

}  // namespace runtime
