/*
 * Ties a request's life to the handle through a weak pointer to the client, so a handle that
 * outlives its client does nothing. Moving hands over the id and leaves 0 in the source.
 */
#include "runtime/net/HttpHandle.h"

#include <utility>

#include "runtime/net/HttpClient.h"

namespace runtime {

HttpHandle::~HttpHandle()
{
    cancel();
}

HttpHandle::HttpHandle(HttpHandle&& other) noexcept
    : client_(std::move(other.client_)), id_(std::exchange(other.id_, 0))
{
}

HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept
{
    if (this != &other) {
        // The request held so far is cancelled before its id is overwritten, after which this
        // handle could no longer stop it.
        cancel();
        client_ = std::move(other.client_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void HttpHandle::cancel()
{
    if (const auto client = client_.lock()) {
        (*client)->cancel(id_);
    }
    detach();
}

void HttpHandle::detach()
{
    client_.reset();
    id_ = 0;
}

bool HttpHandle::pending() const
{
    const auto client = client_.lock();
    return client && (*client)->pending(id_);
}

}  // namespace runtime
