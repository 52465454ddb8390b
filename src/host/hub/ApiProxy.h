#pragma once
/// The game host's hold on the hosted module's bridge: it completes the host half of the handshake, sends
/// messages and disposes of the bridge at the unload.

#include <memory>
#include <string_view>

#include "bridge/BridgeEndpoint.h"

namespace host {

class ApiProxy {
public:
    ApiProxy(std::shared_ptr<bridge::BridgeEndpoint> apiClass, bridge::CommandEntry apiCallback)
        : apiClass_(std::move(apiClass)), apiCallback_(std::move(apiCallback))
    {
    }

    bridge::BridgeEndpoint& apiClass() const { return *apiClass_; }
    void tellGameAPIReady() { apiClass_->containerReady(apiCallback_); }
    void dispose()
    {
        if (apiClass_->canDispose()) {
            apiClass_->dispose();
        }
    }
    void notifyGame(std::string_view word) { apiClass_->onContainerMessage(word, {0}); }

private:
    std::shared_ptr<bridge::BridgeEndpoint> apiClass_;
    bridge::CommandEntry apiCallback_;
};

}  // namespace host
