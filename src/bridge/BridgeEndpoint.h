#pragma once
/// What the host sees of a loaded module's bridge: the members it writes and reads and the three operations it
/// calls. The bridge client implements it; the host never sees the client's other operations. Each load of a
/// module makes a new one, so nothing a game set survives into the next load.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/CallTable.h"
#include "bridge/ConfigAPI.h"
#include "bridge/Value.h"

namespace bridge {

/// The host's command entry: every command of the game arrives here as (word, game id, arguments).
using CommandEntry = std::function<void(std::string_view word, std::string_view gameId, const Args& args)>;

class BridgeEndpoint {
public:
    virtual ~BridgeEndpoint() = default;

    virtual void setPlatform(std::string_view platform) = 0;
    virtual std::string platform() const = 0;
    virtual void setPlayerName(std::string_view name) = 0;
    /// Hands the game the host's call table; false when this client cannot take one.
    virtual bool setCallTable(std::shared_ptr<const CallTable> table) = 0;
    /// The game's button flags, or null before the game has called `create`.
    virtual ConfigAPI* config() = 0;
    /// Whether the game takes the back key itself; nothing when this client does not say.
    virtual std::optional<bool> gameHandlesBackButton() const = 0;

    /// The host's half of the handshake, once per load.
    virtual void containerReady(CommandEntry entry) = 0;
    /// Delivers one message; its arguments carry nothing.
    virtual void onContainerMessage(std::string_view word, const Args& args) = 0;
    /// Whether the client can be disposed of; an older one cannot, and is simply dropped.
    virtual bool canDispose() const = 0;
    /// Ends the bridge for this load: the game's bridge listeners go.
    virtual void dispose() = 0;
};

}  // namespace bridge
