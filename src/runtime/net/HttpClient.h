#pragma once
/// Web requests for the whole app, many at once, moved on by the app's own loop: `poll` each frame never blocks,
/// and a wake function lets the platform leave its sleep when a transfer has something to do.
///
/// Every request calls back exactly once, from a later `poll`, never inside `send`: a reply with its status, or a
/// failure with its kind and reason. A cancelled request never calls back. HTTPS is verified; replies have a size
/// limit, transfers a time-out, redirects a maximum.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/HttpClientOptions.h"
#include "runtime/net/HttpHandle.h"
#include "runtime/net/HttpResult.h"
#include "runtime/net/HttpTransfer.h"
#include "runtime/net/SocketWatch.h"

namespace runtime {

using HttpCallback = std::function<void(HttpResult&)>;

class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request. Keep the handle for as long as the answer is wanted.
    [[nodiscard]] HttpHandle send(HttpRequest request, HttpCallback callback);

    /// Moves every transfer on, reports progress and calls back the requests that ended. Returns how many
    /// sockets are open (idle connections kept for reuse count too).
    int poll();

    /// Called from another thread when a transfer has moved while the app sleeps; set it before sending.
    void setWake(std::function<void()> wake);

    /// Reads a file of the package by its relative path; nothing when there is none. Set, it serves addresses
    /// of the form "package:///path" (a packaged web page and its pictures) like any other, at the next poll.
    using PackageReader = std::function<std::optional<std::string>(const std::string& path)>;
    void setPackageReader(PackageReader reader) { packageReader_ = std::move(reader); }

    /// Hears each request that goes out on the network, as it goes (the headless machine records them).
    using RequestObserver = std::function<void(HttpMethod method, const std::string& url)>;
    void setRequestObserver(RequestObserver observer) { observer_ = std::move(observer); }

    /// Requests that have yet to call back.
    std::size_t activeRequests() const { return running_.size() + settled_.size(); }
    int openSockets() const { return sockets_.open; }
    /// Every socket this client has ever opened.
    std::size_t socketsOpened() const { return sockets_.opened; }

    const HttpClientOptions& options() const { return options_; }

private:
    friend class HttpHandle;
    using TransferList = std::vector<std::unique_ptr<HttpTransfer>>;

    void cancel(std::uint64_t id);
    bool pending(std::uint64_t id) const;

    void collectFinished(TransferList& finished);
    void reportProgress();
    void deliver(TransferList& finished);
    void rearm();

    HttpClientOptions options_;
    SocketCount sockets_;
    CURLM* multi_ = nullptr;
    std::shared_ptr<HttpClient*> self_;
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, std::unique_ptr<HttpTransfer>> running_;
    HttpResult readPackaged(const HttpRequest& request) const;

    /// Requests that end before reaching the wire; they call back at the next poll.
    TransferList settled_;
    /// Those being called back by the current poll, so that a callback may still cancel a later one.
    TransferList delivering_;
    std::unique_ptr<SocketWatch> watch_;
    PackageReader packageReader_;
    RequestObserver observer_;
    bool polling_ = false;
};

}  // namespace runtime
