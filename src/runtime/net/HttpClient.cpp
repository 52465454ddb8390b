/*
 * Runs many HTTP transfers on one curl multi handle from the owner's loop. `send` puts a request
 * into `running_`, or into `settled_` when its result is known without the network. `poll` then
 * moves curl on, gathers what has ended, reports progress and makes the callbacks. Outside a poll,
 * changes to this work call `rearm`, which gives the socket watch the sockets and the deadline to
 * wait for. `polling_` stops a callback from entering `poll` again and puts off `rearm` until the
 * poll is over.
 */
#include "runtime/net/HttpClient.h"

#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

#include "runtime/events/Errors.h"

namespace runtime {

namespace {

/// curl's global set-up is not thread-safe; do it once for the process before the first client.
constexpr long UNWATCHED_POLL_MS = 20;
constexpr int HTTP_OK = 200;

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(HttpClientOptions options)
    : options_(std::move(options)), self_(std::make_shared<HttpClient*>(this))
{
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // The order matters: the watch goes before the multi handle whose sockets it was given, and
    // each easy handle leaves the multi handle before its transfer is destroyed. The multi handle
    // is cleaned up last.
    self_.reset();
    watch_.reset();
    for (auto& [id, transfer] : running_) {
        curl_multi_remove_handle(multi_, transfer->easy());
    }
    running_.clear();
    // Closes the connections kept for reuse, which still count in `sockets_`.
    curl_multi_cleanup(multi_);
}

void HttpClient::setWake(std::function<void()> wake)
{
    // An empty function removes the watch. Rearming at once covers transfers that are already
    // under way.
    watch_ = wake ? std::make_unique<SocketWatch>(std::move(wake)) : nullptr;
    rearm();
}

HttpHandle HttpClient::send(HttpRequest request, HttpCallback callback)
{
    const std::uint64_t id = ++nextId_;
    if (urlScheme(request.url) == "package") {
        auto transfer = std::make_unique<HttpTransfer>(id, HttpRequest{}, std::move(callback));
        // The file is read here, but its callback waits for the next poll. `fail` takes any ready
        // result, so a file that was found passes through it too, with status 200.
        transfer->fail(readPackaged(request));
        settled_.push_back(std::move(transfer));
        rearm();
        return HttpHandle(self_, id);
    }
    // Copied for the observer, since the request itself is moved into the transfer.
    const HttpMethod method = request.method;
    const std::string url = request.url;
    auto transfer = std::make_unique<HttpTransfer>(id, std::move(request), std::move(callback));
    if (auto failure = transfer->prepare(options_, sockets_)) {
        transfer->fail(std::move(*failure));
        settled_.push_back(std::move(transfer));
    } else if (curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
        transfer->fail({HttpFailure::Network, "the transfer could not be started", {}});
        settled_.push_back(std::move(transfer));
    } else {
        running_.emplace(id, std::move(transfer));
        // Requests that were settled without starting, packaged files among them, are not
        // announced.
        if (observer_) {
            observer_(method, url);
        }
    }
    rearm();
    return HttpHandle(self_, id);
}

HttpResult HttpClient::readPackaged(const HttpRequest& request) const
{
    const auto path = packagePath(request.url);
    if (!path) {
        return {HttpFailure::BadRequest, "\"" + request.url + "\" leaves the package", {}};
    }
    // Without a reader, every path counts as a missing file.
    auto bytes = packageReader_ ? packageReader_(*path) : std::nullopt;
    if (!bytes) {
        return {HttpFailure::Network, "the package has no file \"" + *path + "\"", {}};
    }
    // The request's own limit wins over the client's: with 1 MiB set on the request, a file of 2
    // MiB fails even if the client allows 16.
    const std::size_t limit = request.maxBytes.value_or(options_.maxBytes);
    if (bytes->size() > limit) {
        return {HttpFailure::TooLarge, "the file is larger than " + std::to_string(limit) + " bytes", {}};
    }
    HttpResult result;
    result.response.status = HTTP_OK;
    result.response.url = request.url;
    result.response.body = std::move(*bytes);
    return result;
}

int HttpClient::poll()
{
    if (polling_) {
        return sockets_.open;
    }
    polling_ = true;
    // Taking the list out first means that a request settled by a callback during this poll waits
    // for the next one. The `clear` gives the moved-from vector a known state.
    TransferList finished = std::move(settled_);
    settled_.clear();
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    collectFinished(finished);
    reportProgress();
    deliver(finished);
    polling_ = false;
    rearm();
    return sockets_.open;
}

void HttpClient::collectFinished(TransferList& finished)
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        HttpTransfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        // The result is copied out before the handle is removed, because curl's message does not
        // outlive the removal.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi_, message->easy_handle);
        const auto found = running_.find(done->id());
        if (found == running_.end()) {
            continue;
        }
        found->second->finish(code);
        finished.push_back(std::move(found->second));
        running_.erase(found);
    }
}

void HttpClient::reportProgress()
{
    std::vector<std::uint64_t> ids;
    ids.reserve(running_.size());
    for (const auto& [id, transfer] : running_) {
        ids.push_back(id);
    }
    // A progress callback may cancel any request, itself included, so each is looked up again.
    for (const auto id : ids) {
        const auto found = running_.find(id);
        if (found == running_.end()) {
            continue;
        }
        auto progress = found->second->takeProgress();
        // A copy, not a reference: if the callback cancels its own request, the transfer is
        // erased, and the function must survive until it returns.
        const auto callback = found->second->progressCallback();
        if (progress && callback) {
            guarded("request progress", [&] { callback(*progress); });
        }
    }
}

void HttpClient::deliver(TransferList& finished)
{
    // Held in a member so that `cancel` can find transfers still waiting for their turn. It only
    // marks them, so the list keeps its size and the references into it stay valid during the
    // callbacks.
    delivering_ = std::move(finished);
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        HttpTransfer& transfer = *delivering_[i];
        if (transfer.cancelled) {
            continue;
        }
        // The last stretch of a transfer that ended within one poll is still reported before its end.
        const auto progress = transfer.takeProgress();
        const auto& onProgress = transfer.progressCallback();
        // A failed transfer gets no last progress report, only its callback.
        if (progress && onProgress && transfer.result().ok()) {
            guarded("request progress", [&] { onProgress(*progress); });
            if (transfer.cancelled) {
                continue;
            }
        }
        // Set before the callback runs, so `pending` already answers false inside it.
        transfer.cancelled = true;
        auto callback = transfer.takeCallback();
        if (callback) {
            guarded("request callback", [&] { callback(transfer.result()); });
        }
    }
    delivering_.clear();
}

// A request can be in one of three places. A running one is detached from curl before it is
// destroyed, a settled one is dropped, and one being delivered is only marked, as `deliver` is
// walking that list. An unknown id changes nothing.
void HttpClient::cancel(std::uint64_t id)
{
    if (const auto found = running_.find(id); found != running_.end()) {
        curl_multi_remove_handle(multi_, found->second->easy());
        running_.erase(found);
        rearm();
        return;
    }
    std::erase_if(settled_, [id](const auto& transfer) { return transfer->id() == id; });
    for (auto& transfer : delivering_) {
        if (transfer->id() == id) {
            transfer->cancelled = true;
        }
    }
}

// A request under delivery stays pending until it is marked, either by `cancel` or just before its
// callback.
bool HttpClient::pending(std::uint64_t id) const
{
    const auto same = [id](const auto& transfer) { return transfer->id() == id && !transfer->cancelled; };
    return running_.contains(id) || std::any_of(settled_.begin(), settled_.end(), same) ||
           std::any_of(delivering_.begin(), delivering_.end(), same);
}

void HttpClient::rearm()
{
    if (!watch_ || polling_) {
        return;
    }
    std::vector<WatchedSocket> sockets;
    fd_set reading;
    fd_set writing;
    fd_set failing;
    FD_ZERO(&reading);
    FD_ZERO(&writing);
    FD_ZERO(&failing);
    int highest = -1;
    curl_multi_fdset(multi_, &reading, &writing, &failing, &highest);
    // `highest` stays -1 when curl names no socket, and the loop is then skipped. A socket watched
    // for errors is watched for reading.
    for (int fd = 0; fd <= highest; ++fd) {
        const bool read = FD_ISSET(fd, &reading) || FD_ISSET(fd, &failing);
        const bool write = FD_ISSET(fd, &writing);
        if (read || write) {
            sockets.push_back({fd, read, write});
        }
    }
    long timeoutMs = -1;
    curl_multi_timeout(multi_, &timeoutMs);
    // curl names no socket while it resolves a name, or for one beyond what an fd_set holds: look again soon.
    if (!running_.empty() && sockets.empty()) {
        // A curl time-out of 5 ms stays 5, while 200 or none at all (-1) becomes 20.
        timeoutMs = timeoutMs < 0 ? UNWATCHED_POLL_MS : std::min(timeoutMs, UNWATCHED_POLL_MS);
    }
    // Settled requests need no socket, only another poll, so the deadline is now.
    if (!settled_.empty()) {
        timeoutMs = 0;
    }
    // With no time-out the deadline stays empty, and only the sockets are left to wait for.
    std::optional<SocketWatch::TimePoint> deadline;
    if (timeoutMs >= 0) {
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    }
    watch_->arm(std::move(sockets), deadline);
}

}  // namespace runtime
