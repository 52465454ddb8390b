#pragma once
/// Fernhollow loaded from its package as the host loads it, played through the stage as a player plays: taps on
/// what is shown by name, frames run a step at a time, and the host's half of the bridge writing down what the
/// game reported. Its stores can be handed to a second load, as a restart does.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/LoadedGame.h"
#include "games/fernhollow/FernhollowEntry.h"
#include "runtime/text/TextField.h"

namespace games::fernhollow::testing {

class FernhollowGame : public games::testing::LoadedGame {
public:
    /// A load on stores of its own, or on those that an earlier load left in `dataFolder`, as a restart; of the
    /// packaged module, or of `module` in its place.
    explicit FernhollowGame(std::optional<std::filesystem::path> dataFolder = std::nullopt,
                            std::shared_ptr<const runtime::ModuleFile> module = nullptr)
        : LoadedGame(Frames{}, std::move(dataFolder))
    {
        load(module ? std::move(module) : games::testing::packagedModule("fernhollow"), makeEntry);
        settle();
    }

    ~FernhollowGame()
    {
        if (loaded.unload) {
            loaded.unload();
        }
    }

    const std::filesystem::path& dataFolder() const { return data.path(); }

    /// Lets the splash go and whatever was started settle.
    void settle() { advance(SETTLE_MS); }

    /// Taps the topmost object of that name where a tap reaches it, then lets a moment pass; false when nothing
    /// of that name can be tapped.
    bool tap(const std::string& name)
    {
        runtime::DisplayObject* target = reachable(name);
        if (!target) {
            return false;
        }
        LoadedGame::tap(*target);
        advance(TAP_PAUSE_MS);
        return true;
    }

    /// Taps the cut scene on until `done` or `limit` taps have gone by.
    bool tapThroughDialog(const std::function<bool()>& done, int limit = DIALOG_LIMIT)
    {
        for (int taps = 0; taps < limit && !done(); ++taps) {
            if (!tap("onCutSceneClick")) {
                advance(TAP_PAUSE_MS);
            }
        }
        return done();
    }
    bool tapThroughDialog(const std::string& until)
    {
        return tapThroughDialog([this, until] { return shown(until) != nullptr; });
    }

    /// Taps the items that the room shows live, one after another, until it lets none be tapped, and lets the
    /// room end; answers how many were found.
    int findEverything()
    {
        int finds = 0;
        for (auto* item = reachableOf("HoItem"); item && finds < MOST_FINDS; item = reachableOf("HoItem")) {
            LoadedGame::tap(*item);
            ++finds;
            advance(FIND_PAUSE_MS);
        }
        advance(ROOM_END_MS);
        return finds;
    }

    /// The topmost shown object of that class that a tap reaches.
    runtime::DisplayObject* reachableOf(const std::string& className)
    {
        runtime::DisplayObject* found = nullptr;
        visitShown([&](runtime::DisplayObject& node) {
            if (node.className() == className && stage->reachablePoint(node)) {
                found = &node;
            }
        });
        return found;
    }

    /// Every text shown, in drawing order.
    std::vector<std::string> shownTexts()
    {
        std::vector<std::string> texts;
        visitShown([&](runtime::DisplayObject& node) {
            if (const auto* field = dynamic_cast<const runtime::TextField*>(&node)) {
                texts.push_back(field->text());
            }
        });
        return texts;
    }
    bool showsText(const std::string& text)
    {
        const auto texts = shownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    /// The names of what is shown, topmost last, with a star on what a tap reaches: for failure messages.
    std::string shownNames()
    {
        std::string names;
        visitShown([&](runtime::DisplayObject& node) {
            if (!node.name().empty()) {
                names += node.name() + (stage->reachablePoint(node) ? "* " : " ");
            }
        });
        return names;
    }

    /// A message of the host to the game, as "zkwGamePausing".
    void hostSays(std::string_view word)
    {
        loaded.bridge->onContainerMessage(word, {});
        advance(TAP_PAUSE_MS);
    }

    std::vector<std::string> takeStates()
    {
        std::vector<std::string> taken = std::move(states);
        states.clear();
        return taken;
    }

private:
    static constexpr double SETTLE_MS = 7000;
    static constexpr double TAP_PAUSE_MS = 100;
    static constexpr int DIALOG_LIMIT = 60;
    static constexpr double FIND_PAUSE_MS = 1500;
    static constexpr double ROOM_END_MS = 6000;
    static constexpr int MOST_FINDS = 40;
};

}  // namespace games::fernhollow::testing
