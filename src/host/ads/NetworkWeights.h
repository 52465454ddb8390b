#pragma once
/// The interstitial networks' weights as the game-data service sends them, and the weighted draw of a network's
/// name over them. A pick list holds each name as often as its weight, so a draw that takes one entry uniformly
/// gives each network its share. Until a reply has been read, every draw answers the primary network.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

class NetworkWeights {
public:
    using Log = std::function<void(const std::string& line)>;
    /// Whether an adapter of this name is registered now.
    using Registered = std::function<bool(std::string_view name)>;
    /// A number from [0, 1).
    using Draw = std::function<double()>;

    static constexpr std::string_view ALL = "all";
    static constexpr std::string_view DEFAULT = "default";
    static constexpr std::string_view PRIMARY_BEFORE_REPLY = "admob";
    static constexpr double MOST_WEIGHT = 100;

    /// The pick list of an array of weight entries: "default" and registered names only, each once for every
    /// whole number below its weight (at most 100). Throws on an entry that is no object.
    static std::vector<std::string> pickList(const nlohmann::json& entries, const Registered& registered);

    /// Reads the reply; on a reply that cannot be read, what was read before the fault stays, the weights do not
    /// become ready, and the fault's text is handed back.
    std::optional<std::string> read(const nlohmann::json& reply, const Registered& registered, const Log& log);

    /// Draws a network's name: "default" means the first adapter ever registered, an unset name means the same.
    std::optional<std::string> select(const Draw& draw, const Log& log) const;

    const std::optional<std::string>& networkMode() const { return networkMode_; }
    bool ready() const { return ready_; }

private:
    std::optional<std::string> networkMode_{std::string(PRIMARY_BEFORE_REPLY)};
    bool ready_ = false;
    bool usePackageWeights_ = false;
    bool useDefaultWeights_ = false;
    std::vector<std::string> privateWeights_;
    std::vector<std::string> defaultWeights_;
};

/// Index of a uniform draw among `count` entries.
std::size_t drawIndex(double draw, std::size_t count);

}  // namespace host
