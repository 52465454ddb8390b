#include "LoopbackServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace runtime::testing {

namespace {

int listenOnLoopback(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

RawServer::RawServer(std::string reply) : reply_(std::move(reply))
{
    listener_ = listenOnLoopback(port_);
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

RawServer::~RawServer()
{
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::vector<std::string> RawServer::heads() const
{
    std::lock_guard lock(mutex_);
    return heads_;
}

int closedPort()
{
    int port = 0;
    // Bound but never listening: connecting is refused, and no other test can take the port meanwhile.
    static const int held = listenOnLoopback(port);
    static const int heldPort = port;
    (void)held;
    return heldPort;
}

bool pollUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace runtime::testing
