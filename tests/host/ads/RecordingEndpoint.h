#pragma once
/// A hosted probe's own bridge with every message the host sends the game written down, as the module receives
/// it. The game side raises only the messages a game acts on, and the words about adverts are not among them,
/// so this is where a test hears them. A message whose argument list is not the single 0 is written down with
/// what it carried instead.

#include <memory>
#include <string>
#include <vector>

#include "bridge/BridgeEndpoint.h"

namespace host::testing {

class RecordingEndpoint : public bridge::BridgeEndpoint {
public:
    RecordingEndpoint(std::shared_ptr<bridge::BridgeEndpoint> inner, std::vector<std::string>& words)
        : inner_(std::move(inner)), words_(words)
    {
    }
    void setPlatform(std::string_view platform) override { inner_->setPlatform(platform); }
    std::string platform() const override { return inner_->platform(); }
    void setPlayerName(std::string_view name) override { inner_->setPlayerName(name); }
    bool setCallTable(std::shared_ptr<const bridge::CallTable> table) override
    {
        return inner_->setCallTable(std::move(table));
    }
    bridge::ConfigAPI* config() override { return inner_->config(); }
    std::optional<bool> gameHandlesBackButton() const override { return inner_->gameHandlesBackButton(); }
    void containerReady(bridge::CommandEntry entry) override { inner_->containerReady(std::move(entry)); }
    void onContainerMessage(std::string_view word, const bridge::Args& args) override
    {
        const bool plain = args.size() == 1 && args.front() == bridge::Value(0);
        words_.push_back(plain ? std::string(word) : std::string(word) + "/" + std::to_string(args.size()));
        inner_->onContainerMessage(word, args);
    }
    bool canDispose() const override { return inner_->canDispose(); }
    void dispose() override { inner_->dispose(); }

private:
    std::shared_ptr<bridge::BridgeEndpoint> inner_;
    std::vector<std::string>& words_;
};

}  // namespace host::testing
