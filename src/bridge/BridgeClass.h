#pragma once
/// The bridge of one load of a game module: the members that the host reads and writes, the two halves of the
/// handshake, host messages turned into events on the game's bridge instance, and the two ways out to the host
/// (commands through the host's command entry, calls by name on its call table). A module's entry makes a new
/// one at each load, so every load starts with fresh bridge state.
///
/// A game uses it in this order: `create`, listeners on the instance, `gameReady`; it starts its own work only
/// on "zkwContainerReady" and sends nothing through the bridge before it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/BridgeEndpoint.h"
#include "bridge/CoinsAPI.h"
#include "bridge/GamedataAPI.h"
#include "bridge/InsightsAPI.h"
#include "runtime/events/Object.h"

namespace runtime {
class Stage;
}

namespace bridge {

class ZKGameAPI;

/// Where the client's developer trace goes; by default nowhere.
using TraceOutput = std::function<void(std::string_view line)>;

class BridgeClass final : public BridgeEndpoint {
public:
    explicit BridgeClass(TraceOutput trace = {});
    ~BridgeClass() override;
    BridgeClass(const BridgeClass&) = delete;
    BridgeClass& operator=(const BridgeClass&) = delete;

    /// Makes the game's bridge instance; throws when there is one already.
    runtime::Ref<ZKGameAPI> create(runtime::Stage* stage, std::string_view gameId);
    /// The instance; throws before `create` and after `dispose`.
    ZKGameAPI& getInstance() const;
    bool hasInstance() const { return instance_ != nullptr; }

    /// The game's half of the handshake; a second call does nothing.
    void gameReady();
    bool isGameReady() const { return gameReady_; }
    bool isContainerReady() const { return containerReady_; }

    const std::string& playerName() const { return playerName_; }
    void setGameHandlesBackButton(bool handles) { gameHandlesBackButton_ = handles; }

    /// Made by `create`; null before it.
    GamedataAPI* gamedata() { return gamedata_.get(); }
    CoinsAPI& coins() { return coins_; }
    InsightsAPI& insights() { return insights_; }

    /// Sends one command to the host; throws until the host half of the handshake is done.
    void containerDispatch(std::string_view word, std::string_view gameId, const Args& args = {});
    /// Calls the host's call-table entry `name`. Nothing comes back when there is no table or no such entry; an
    /// error inside the host's operation is reported to the host as a "zkLog" and also answers nothing.
    Value apiCall(std::string_view name, const Args& args);

    void trace(std::string_view line) const;

    // The host's side.
    void setPlatform(std::string_view platform) override { platform_ = platform; }
    std::string platform() const override { return platform_; }
    void setPlayerName(std::string_view name) override { playerName_ = name; }
    bool setCallTable(std::shared_ptr<const CallTable> table) override;
    ConfigAPI* config() override { return config_ ? &*config_ : nullptr; }
    std::optional<bool> gameHandlesBackButton() const override { return gameHandlesBackButton_; }
    void containerReady(CommandEntry entry) override;
    void onContainerMessage(std::string_view word, const Args& args) override;
    bool canDispose() const override { return true; }
    void dispose() override;

private:
    void finishHandshake();

    TraceOutput trace_;
    std::string platform_;
    std::string playerName_;
    std::shared_ptr<const CallTable> wrapperAPI_;
    std::optional<ConfigAPI> config_;
    bool gameHandlesBackButton_ = false;
    std::unique_ptr<GamedataAPI> gamedata_;
    CoinsAPI coins_;
    InsightsAPI insights_;
    bool gameReady_ = false;
    bool containerReady_ = false;
    CommandEntry containerCallback_;
    runtime::Ref<ZKGameAPI> instance_;
};

}  // namespace bridge
