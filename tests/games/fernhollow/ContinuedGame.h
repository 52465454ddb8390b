#pragma once
/// A Fernhollow record made in one load and left in its stores, for a second load to continue from, as a restart
/// does; and the scene-owned ends and time-ups that a level posts on itself.

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "FernhollowGame.h"
#include "games/core/CustomEvents.h"
#include "games/core/Game.h"

namespace games::fernhollow::testing {

using States = std::vector<std::string>;

/// A record made in one load and left in its stores, for the next load to continue.
class Continued : public ::testing::Test {
protected:
    /// Saves `change` of a fresh record, then loads the game again on the same stores.
    void restartWith(const std::function<void(GameInfo&)>& change)
    {
        change(first.game().gameInfo);
        ASSERT_TRUE(first.game().save().saveData(first.game().gameInfo));
        second.emplace(first.dataFolder());
        second->takeStates();
    }

    FernhollowGame& game() { return *second; }

    /// The scene that a scene-owned end or time-up comes from: the topmost object of that name.
    void post(const std::string& scene, std::string_view word)
    {
        runtime::DisplayObject* shown = game().shown(scene);
        ASSERT_TRUE(shown) << game().shownNames();
        postObject(*shown, word, *shown);
        game().advance(100);
    }

    FernhollowGame first;
    std::optional<FernhollowGame> second;
};

}  // namespace games::fernhollow::testing
