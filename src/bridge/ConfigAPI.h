#pragma once
/// Which optional buttons a game's screens may show; the host writes the three flags once the module has loaded.

namespace bridge {

struct ConfigAPI {
    bool showQuitButtons = false;
    bool showMoreGamesButtons = false;
    bool showLeaderboardButtons = false;
};

}  // namespace bridge
