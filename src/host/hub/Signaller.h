#pragma once
/// Hands each command word of the hosted game on to whoever bound a callback (the hub controller), in bind
/// order, after the game host has done its own part.

#include <functional>
#include <string_view>
#include <vector>

namespace host {

class Signaller {
public:
    using Callback = std::function<void(std::string_view word)>;

    void bind(Callback callback) { callbacks_.push_back(std::move(callback)); }
    void dispatch(std::string_view word) const
    {
        // A copy, so that a callback that binds another does not disturb this dispatch.
        const auto callbacks = callbacks_;
        for (const auto& callback : callbacks) {
            callback(word);
        }
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace host
