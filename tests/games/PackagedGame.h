#pragma once
/// A game loaded from its packaged module through its own entry, as the host loads one, with the host's half of the
/// bridge played by the test: what the game reported and sent, and the stores it keeps.

#include <string>

#include "games/LoadedGame.h"

namespace games::testing {

class PackagedGame : public LoadedGame {
public:
    PackagedGame(const std::string& moduleName, const bridge::EntryFactory& entry)
    {
        load(packagedModule(moduleName, tell()), entry);
    }
};

/// What every game does once loaded: it declares itself ready (with the lines a game logs, such as a log line of
/// its menu), reports the menu, plays its music, and keeps its progress in the store of its own name.
inline void expectStarted(PackagedGame& loaded, std::string_view saveName, const std::vector<std::string>& logged = {})
{
    EXPECT_EQ(loaded.commands, (std::vector<std::string>{"zkGameReady"}));
    EXPECT_EQ(loaded.logged, logged);
    EXPECT_EQ(loaded.states, (std::vector<std::string>{"main_menu"}));
    EXPECT_TRUE(loaded.game().soundManager().isPlaying("muza"));
    EXPECT_EQ(loaded.game().soundManager().names().size(), 6U);
    EXPECT_FALSE(loaded.game().wasSave);
    ASSERT_TRUE(loaded.game().save().saveData(loaded.game().gameInfo));
    EXPECT_TRUE(loaded.stores.open(saveName).contains("saveData"));
}

}  // namespace games::testing
