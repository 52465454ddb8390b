#pragma once
/// Test servers on 127.0.0.1: an HTTP(S) server with handlers, and a raw one that answers every connection with
/// fixed bytes, for replies no well-behaved server would send.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/net/HttpClient.h"

namespace runtime::testing {

class LoopbackServer {
public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    /// An HTTPS server with the given certificate and key files.
    LoopbackServer(const std::string& certificate, const std::string& key)
        : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()))
    {
    }
    ~LoopbackServer() { stop(); }

    httplib::Server& operator*() { return *server_; }
    httplib::Server* operator->() { return server_.get(); }

    /// Starts listening on a free port; handlers must be set before.
    void start()
    {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Bound and listening already, but `stop` does nothing until the accepting thread runs.
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void stop()
    {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    std::string url(const std::string& path, const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

/// Answers each connection with `reply` once the request's head has arrived, then closes it. It keeps each head
/// exactly as it arrived, for what a parsing server hides (the order of headers).
class RawServer {
public:
    explicit RawServer(std::string reply);
    ~RawServer();
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// The heads of the requests so far, without the blank line that ends each.
    std::vector<std::string> heads() const;

private:
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
    std::thread thread_;
};

/// A port on 127.0.0.1 where nothing listens.
int closedPort();

/// Polls until `done` holds or `limit` passes; false when it never held.
bool pollUntil(HttpClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

}  // namespace runtime::testing
