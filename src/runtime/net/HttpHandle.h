#pragma once
/// The caller's hold on a request in flight. Dropping it cancels the request, and a cancelled request never calls
/// back; `detach` lets a request that nobody waits for run to its end.

#include <cstdint>
#include <memory>

namespace runtime {

class HttpClient;

class HttpHandle {
public:
    HttpHandle() = default;
    ~HttpHandle();
    HttpHandle(HttpHandle&& other) noexcept;
    HttpHandle& operator=(HttpHandle&& other) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;

    /// Stops the request; its callback will not run. Does nothing once it has called back.
    void cancel();
    /// Lets the request go on and call back without this handle.
    void detach();
    /// Whether the request has yet to call back.
    bool pending() const;

private:
    friend class HttpClient;
    HttpHandle(std::weak_ptr<HttpClient*> client, std::uint64_t id) : client_(std::move(client)), id_(id) {}

    std::weak_ptr<HttpClient*> client_;
    std::uint64_t id_ = 0;
};

}  // namespace runtime
