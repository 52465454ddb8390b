#pragma once
/// The publisher's services as the tests play them: a server on 127.0.0.1 that writes down every request as it
/// arrives (method, the target with its query exactly as sent, headers and body) and answers each path with a
/// scripted reply, or misbehaves: keeps silent, cuts its body off, or sends far too much.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/net/HttpClient.h"
#include "runtime/net/LoopbackServer.h"

namespace host::testing {

struct SeenRequest {
    std::string method;
    /// The path and query as they came over the wire.
    std::string target;
    std::string path;
    std::string body;
    httplib::Headers headers;

    std::string header(const std::string& name) const;
};

/// Silence: never answers. CutOff: promises more than it sends and hangs up. Oversized: far too much. Trickle:
/// sends a quarter of the body without saying how much there is, and the rest only after `release`.
enum class Misbehaviour { Silence, CutOff, Oversized, Trickle };

class ServiceServer {
public:
    ServiceServer();
    ~ServiceServer();

    /// The base address of every service on this server.
    std::string base() const;

    /// Answers requests of `path` (without query) with `status` and `body` from now on.
    void answer(const std::string& path, int status, std::string body, std::string contentType = "application/json");
    /// Answers requests of every path that has no answer of its own.
    void answerOthers(int status, std::string body, std::string contentType = "application/json");
    void misbehave(const std::string& path, Misbehaviour misbehaviour);
    /// Lets trickling replies finish.
    void release();

    std::vector<SeenRequest> seen() const;
    /// The requests of one path, in order of arrival.
    std::vector<SeenRequest> seen(const std::string& path) const;
    std::size_t count() const;

private:
    struct Script {
        int status = 404;
        std::string body;
        std::string contentType;
        std::optional<Misbehaviour> misbehaviour;
    };

    void handle(const httplib::Request& request, httplib::Response& response);

    runtime::testing::LoopbackServer server_;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    bool released_ = false;
    std::map<std::string, Script> scripts_;
    Script others_;
    std::vector<SeenRequest> seen_;
};

/// A web client for tests: quick to give up on a silent server, and polled by `pollUntil`.
runtime::HttpClientOptions quickOptions();

/// Polls `http` until `done` holds (false after five seconds).
bool pollUntil(runtime::HttpClient& http, const std::function<bool()>& done);
/// Polls `http` for `duration`, for what must not happen.
void pollFor(runtime::HttpClient& http, std::chrono::milliseconds duration);

}  // namespace host::testing
