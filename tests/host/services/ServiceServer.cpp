/*
 * Records each request and answers it from a script looked up by path, falling back to one shared
 * script for the rest. Requests are handled on the server's threads while the test changes scripts
 * and reads the record, so the scripts, the record and both flags are guarded by `mutex_`. One
 * condition variable wakes held-back replies, either on `release` or when the server is destroyed.
 * The functions at the end drive the web client from the test's own thread, by polling it.
 */
#include "ServiceServer.h"

#include <thread>

namespace host::testing {

namespace {
// Long enough for a loopback reply under the sanitizers on a busy machine; short enough that a silent server
// costs a test little.
constexpr int QUICK_TIMEOUT_MS = 2000;
// 2,097,152 spaces put before the scripted body. JSON allows leading blanks, so a good JSON body
// stays well-formed and only its size is out of the ordinary.
constexpr std::size_t OVERSIZED_BYTES = std::size_t{2} * 1024 * 1024;
}  // namespace

// Gives an empty string for a header that was not sent, the same as for one sent empty.
std::string SeenRequest::header(const std::string& name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string{} : found->second;
}

ServiceServer::ServiceServer()
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    // The routes are in place before the server starts, so the first request already finds them.
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_.start();
}

ServiceServer::~ServiceServer()
{
    {
        // The flag is set under the lock, so a handler cannot check it, miss the notification and
        // then sleep on. Waking the handlers comes before stopping the server because a silent one
        // would otherwise still occupy a server thread.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_.stop();
}

std::string ServiceServer::base() const
{
    return server_.url("");
}

void ServiceServer::answer(const std::string& path, int status, std::string body, std::string contentType)
{
    std::lock_guard lock(mutex_);
    // Replaces the whole script, including any misbehaviour set earlier for the path.
    scripts_[path] = Script{status, std::move(body), std::move(contentType), std::nullopt};
}

void ServiceServer::answerOthers(int status, std::string body, std::string contentType)
{
    std::lock_guard lock(mutex_);
    others_ = Script{status, std::move(body), std::move(contentType), std::nullopt};
}

void ServiceServer::misbehave(const std::string& path, Misbehaviour misbehaviour)
{
    std::lock_guard lock(mutex_);
    // Keeps an answer scripted before. A path without one gets a new script with status 404 and an
    // empty body.
    scripts_[path].misbehaviour = misbehaviour;
}

void ServiceServer::release()
{
    {
        std::lock_guard lock(mutex_);
        // Stays set, so trickling replies that begin later are not held back either.
        released_ = true;
    }
    stopping_.notify_all();
}

std::vector<SeenRequest> ServiceServer::seen() const
{
    std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<SeenRequest> ServiceServer::seen(const std::string& path) const
{
    std::vector<SeenRequest> matching;
    // `seen()` takes the lock and returns a copy. Locking here as well would deadlock, as the
    // mutex is not recursive.
    for (auto& request : seen()) {
        if (request.path == path) {
            matching.push_back(request);
        }
    }
    return matching;
}

std::size_t ServiceServer::count() const
{
    std::lock_guard lock(mutex_);
    return seen_.size();
}

void ServiceServer::handle(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock lock(mutex_);
    // Recorded before any misbehaviour, so a request that gets no answer still counts as seen.
    seen_.push_back({request.method, request.target, request.path, request.body, request.headers});
    const auto found = scripts_.find(request.path);
    // A copy, so the reply can be built without the lock and a later `answer` does not alter it
    // halfway.
    const Script script = found == scripts_.end() ? others_ : found->second;
    if (script.misbehaviour == Misbehaviour::Silence) {
        // Waiting gives up the mutex, so other requests are still served. `release` does not end a
        // silence; only destruction does.
        stopping_.wait(lock, [this] { return stopped_; });
        return;
    }
    lock.unlock();
    if (script.misbehaviour == Misbehaviour::Trickle) {
        // The provider is called again with the number of bytes sent so far: of a 100-byte body
        // the first call sends 25, and the second waits, then sends the 75 from offset 25.
        response.set_chunked_content_provider(script.contentType,
                                              [this, body = script.body](std::size_t offset, httplib::DataSink& sink) {
                                                  if (offset == 0) {
                                                      sink.write(body.data(), body.size() / 4);
                                                      return true;
                                                  }
                                                  std::unique_lock waiting(mutex_);
                                                  stopping_.wait(waiting, [this] { return released_ || stopped_; });
                                                  sink.write(body.data() + offset, body.size() - offset);
                                                  sink.done();
                                                  return true;
                                              });
        return;
    }
    if (script.misbehaviour == Misbehaviour::CutOff) {
        // Promises twice the body, sends half of it and hangs up.
        const std::string half = script.body.substr(0, script.body.size() / 2);
        // A 20-byte body promises 40 and sends 10. The next call comes with offset 10 and returns
        // false, at which httplib gives up the reply. `half` is captured by value because the
        // provider runs after this function has returned.
        response.set_content_provider(script.body.size() * 2, script.contentType,
                                      [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset == 0) {
                                              sink.write(half.data(), half.size());
                                          }
                                          return offset == 0;
                                      });
        return;
    }
    response.status = script.status;
    if (script.misbehaviour == Misbehaviour::Oversized) {
        response.set_content(std::string(OVERSIZED_BYTES, ' ') + script.body, script.contentType);
        return;
    }
    response.set_content(script.body, script.contentType);
}

runtime::HttpClientOptions quickOptions()
{
    runtime::HttpClientOptions options;
    options.timeoutMs = QUICK_TIMEOUT_MS;
    options.connectTimeoutMs = QUICK_TIMEOUT_MS;
    return options;
}

bool pollUntil(runtime::HttpClient& http, const std::function<bool()>& done)
{
    // Generous: a sanitizer build on a busy machine takes seconds for what usually takes milliseconds.
    return runtime::testing::pollUntil(http, done, std::chrono::milliseconds(30000));
}

void pollFor(runtime::HttpClient& http, std::chrono::milliseconds duration)
{
    // Runs its full time with no early end, which is what a check that something does not happen
    // needs.
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace host::testing
