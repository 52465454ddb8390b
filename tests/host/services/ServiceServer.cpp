#include "ServiceServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "runtime/net/LoopbackServer.h"

namespace host::testing {

namespace {
constexpr int QUICK_TIMEOUT_MS = 400;
constexpr std::size_t OVERSIZED_BYTES = std::size_t{2} * 1024 * 1024;
}  // namespace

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
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ServiceServer::~ServiceServer()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_.stop();
    thread_.join();
}

std::string ServiceServer::base() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

void ServiceServer::answer(const std::string& path, int status, std::string body, std::string contentType)
{
    std::lock_guard lock(mutex_);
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
    scripts_[path].misbehaviour = misbehaviour;
}

void ServiceServer::release()
{
    {
        std::lock_guard lock(mutex_);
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
    seen_.push_back({request.method, request.target, request.path, request.body, request.headers});
    const auto found = scripts_.find(request.path);
    const Script script = found == scripts_.end() ? others_ : found->second;
    if (script.misbehaviour == Misbehaviour::Silence) {
        stopping_.wait(lock, [this] { return stopped_; });
        return;
    }
    lock.unlock();
    if (script.misbehaviour == Misbehaviour::Trickle) {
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

HeadRecorder::HeadRecorder(std::string reply) : reply_(std::move(reply))
{
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 8);
    thread_ = std::thread([this] {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos) {
                const auto got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    break;
                }
                head.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard lock(mutex_);
                heads_.push_back(head.substr(0, head.find("\r\n\r\n")));
            }
            send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            close(connection);
        }
    });
}

HeadRecorder::~HeadRecorder()
{
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::vector<std::string> HeadRecorder::heads() const
{
    std::lock_guard lock(mutex_);
    return heads_;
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
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace host::testing
