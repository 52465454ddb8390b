#pragma once
/// Fernhollow loaded from its package as the host loads it, played through the stage as a player plays: taps on
/// what is shown by name, frames run a step at a time, and the host's half of the bridge writing down what the
/// game reported. Its stores can be handed to a second load, as a restart does.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bridge/BridgeWords.h"
#include "bridge/CallTable.h"
#include "games/fernhollow/FernhollowEntry.h"
#include "games/flow/Main.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Container.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InputEvent.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/render/Image.h"
#include "runtime/render/SoftwareCompositor.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace games::fernhollow::testing {

class FernhollowGame {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    /// A load on stores of its own, or on those that an earlier load left in `dataFolder`, as a restart.
    explicit FernhollowGame(std::optional<std::filesystem::path> dataFolder = std::nullopt)
        : stores(dataFolder ? *dataFolder : data.path())
    {
        const char* package = std::getenv("GLIMMER_PACKAGE");
        auto module = runtime::ModuleFile::open(std::filesystem::path(package ? package : "package") / "fernhollow.ghm",
                                                [](std::string_view) {});
        EXPECT_TRUE(module.ok()) << module.error();
        module_ = std::make_shared<const runtime::ModuleFile>(std::move(*module));
        const bridge::EntryContext context{.stage = *stage,
                                           .module = module_,
                                           .scheduler = &scheduler,
                                           .sound = &mixer,
                                           .random = &random,
                                           .stores = &stores,
                                           .fonts = runtime::testing::shippedFonts()};
        loaded = makeEntry(context);
        table->add(bridge::Entries::REPORT_GAME_STATE, [this](const bridge::Args& args) {
            states.push_back(bridge::textArg(args, 0));
            return bridge::Value();
        });
        table->add(bridge::Entries::SHOW_ADVERTISEMENT, [this](const bridge::Args&) {
            ++adverts;
            return bridge::Value();
        });
        stage->addChild(loaded.root);
        loaded.bridge->setCallTable(table);
        loaded.bridge->containerReady([this](std::string_view word, std::string_view, const bridge::Args& args) {
            if (word == bridge::Commands::LOG) {
                logged.push_back(bridge::textArg(args, 0));
            }
        });
        settle();
    }

    ~FernhollowGame()
    {
        if (loaded.unload) {
            loaded.unload();
        }
    }

    Main& main() const { return static_cast<Main&>(*loaded.root); }
    Game& game() const { return main().game(); }
    const std::filesystem::path& dataFolder() const { return data.path(); }

    /// Runs the frames of `ms` milliseconds.
    void advance(double ms)
    {
        const double until = scheduler.nowMs() + ms;
        while (scheduler.nowMs() < until) {
            scheduler.advanceTo(std::min(until, scheduler.nowMs() + FRAME_MS));
        }
    }

    /// Lets the splash go and whatever was started settle.
    void settle() { advance(SETTLE_MS); }

    /// The topmost shown object of that name that a tap reaches.
    runtime::DisplayObject* reachable(const std::string& name)
    {
        runtime::DisplayObject* found = nullptr;
        visit(*stage, [&](runtime::DisplayObject& node) {
            if (node.name() == name && stage->reachablePoint(node)) {
                found = &node;
            }
        });
        return found;
    }

    /// The topmost shown object of that name, reachable or not.
    runtime::DisplayObject* shown(const std::string& name)
    {
        runtime::DisplayObject* found = nullptr;
        visit(*stage, [&](runtime::DisplayObject& node) {
            if (node.name() == name) {
                found = &node;
            }
        });
        return found;
    }

    /// Taps the topmost object of that name where a tap reaches it, then lets a moment pass; false when nothing
    /// of that name can be tapped.
    bool tap(const std::string& name)
    {
        runtime::DisplayObject* target = reachable(name);
        if (!target) {
            return false;
        }
        const runtime::Point at = *stage->reachablePoint(*target);
        const double now = scheduler.nowMs();
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, at.x, at.y}, now);
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, at.x, at.y}, now);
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
        for (auto* item = reachableOf("FindableItem"); item && finds < MOST_FINDS; item = reachableOf("FindableItem")) {
            const runtime::Point at = *stage->reachablePoint(*item);
            const double now = scheduler.nowMs();
            stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, at.x, at.y}, now);
            stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, at.x, at.y}, now);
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
        visit(*stage, [&](runtime::DisplayObject& node) {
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
        visit(*stage, [&](runtime::DisplayObject& node) {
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
        visit(*stage, [&](runtime::DisplayObject& node) {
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

    /// Draws the stage as the player sees it into a PNG file.
    void shot(const std::filesystem::path& file)
    {
        runtime::SoftwareCompositor compositor;
        stage->renderWhole(compositor);
        const auto png = runtime::encodePng(compositor.readPixels());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    std::vector<std::string> takeStates()
    {
        std::vector<std::string> taken = std::move(states);
        states.clear();
        return taken;
    }

    runtime::TempFolder data;
    runtime::NamedStores stores;
    runtime::Scheduler scheduler;
    runtime::ManualClock audioClock;
    runtime::NullAudioDevice device{audioClock};
    runtime::SoundMixer mixer{device};
    runtime::Random random{11};
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    bridge::EntryInstance loaded;
    std::shared_ptr<bridge::CallTable> table = std::make_shared<bridge::CallTable>();
    std::vector<std::string> states;
    /// What the game wrote to the host's log.
    std::vector<std::string> logged;
    /// Adverts the game asked the host for.
    int adverts = 0;

private:
    static constexpr double SETTLE_MS = 7000;
    static constexpr double TAP_PAUSE_MS = 100;
    static constexpr int DIALOG_LIMIT = 60;
    static constexpr double FIND_PAUSE_MS = 1500;
    static constexpr double ROOM_END_MS = 6000;
    static constexpr int MOST_FINDS = 40;

    std::shared_ptr<const runtime::ModuleFile> module_;

    static void visit(runtime::DisplayObject& node, const std::function<void(runtime::DisplayObject&)>& each)
    {
        if (!node.visible()) {
            return;
        }
        each(node);
        if (auto* container = dynamic_cast<runtime::Container*>(&node)) {
            for (const auto& child : container->children()) {
                visit(*child, each);
            }
        }
    }
};

}  // namespace games::fernhollow::testing
