#pragma once
/// One request on the wire: its curl handle, the bytes that have come back, and how its end reads as a result.
/// Used by `HttpClient` only; nothing here runs a caller's code, so curl's callbacks stay free of surprises.

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/net/HttpClientOptions.h"
#include "runtime/net/HttpResult.h"

namespace runtime {

/// The sockets that the client's transfers have opened: how many now, and how many ever.
struct SocketCount {
    int open = 0;
    std::size_t opened = 0;
};

class HttpTransfer {
public:
    using Callback = std::function<void(HttpResult&)>;

    HttpTransfer(std::uint64_t id, HttpRequest request, Callback callback);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t id() const { return id_; }
    CURL* easy() const { return easy_; }

    /// Sets the handle up for the request; the failure that ends it at once when it cannot be sent.
    std::optional<HttpResult> prepare(const HttpClientOptions& options, SocketCount& sockets);
    /// Reads curl's outcome into the result.
    void finish(CURLcode code);
    /// Ends the transfer with a failure that happened before it was sent.
    void fail(HttpResult result) { result_ = std::move(result); }

    /// The progress since the last call, if the transfer moved.
    std::optional<HttpProgress> takeProgress();
    const std::function<void(const HttpProgress&)>& progressCallback() const { return request_.onProgress; }

    HttpResult& result() { return result_; }
    /// The caller's callback, taken out so that it runs at most once.
    Callback takeCallback() { return std::move(callback_); }

    bool cancelled = false;

private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow);
    static curl_socket_t onOpenSocket(void* sockets, curlsocktype purpose, curl_sockaddr* address);
    static int onCloseSocket(void* sockets, curl_socket_t fd);

    HttpFailure failureOf(CURLcode code) const;

    std::uint64_t id_;
    HttpRequest request_;
    Callback callback_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
    HttpResult result_;
    std::size_t maxBytes_ = 0;
    std::size_t headerBytes_ = 0;
    bool tooLarge_ = false;
    HttpProgress progress_;
    bool progressed_ = false;
};

}  // namespace runtime
