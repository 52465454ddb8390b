#pragma once
/// What every game test stands on: a stage in a window of no pixels, stores in a fresh folder (or in one an earlier
/// run left), a silent sound device, a scheduler moved by hand and one random source. Taps go through the stage as
/// a player's would, time runs a frame at a time, and the stage can be drawn into a PNG. The harnesses of the
/// games' parts are thin layers on it.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "games/core/Game.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Container.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InputEvent.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/Symbols.h"
#include "runtime/modules/TestModule.h"
#include "runtime/render/StageShot.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace games::testing {

using runtime::testing::packageFolder;

/// The packaged module of that name; a module that does not open fails the test.
inline std::shared_ptr<const runtime::ModuleFile> packagedModule(const std::string& name,
                                                                 runtime::MessageSink messages = {})
{
    auto opened = runtime::ModuleFile::open(packageFolder() / (name + ".ghm"), std::move(messages));
    EXPECT_TRUE(opened.ok()) << opened.error();
    return opened.ok() ? std::make_shared<const runtime::ModuleFile>(std::move(*opened)) : nullptr;
}

/// A module made of `content`, named `name` for its messages; one that does not open fails the test.
inline std::shared_ptr<const runtime::ModuleFile> moduleOf(const runtime::ModuleContent& content, std::string name,
                                                           runtime::MessageSink messages = {})
{
    auto opened = runtime::ModuleFile::fromBytes(runtime::zipOf(content), std::move(name), std::move(messages));
    EXPECT_TRUE(opened.ok()) << opened.error();
    return opened.ok() ? std::make_shared<const runtime::ModuleFile>(std::move(*opened)) : nullptr;
}

/// How a frame of a game stage runs: whether the stage's frame events go out and whether the sound device moves
/// along.
struct StageFrames {
    bool enterFrame = false;
    bool sound = false;
};

class GameStage {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    using Frames = StageFrames;

    explicit GameStage(unsigned seed, Frames frames = {}, std::optional<std::filesystem::path> storeFolder = {})
        : stores(storeFolder ? *storeFolder : data.path()), random(seed), frames_(frames)
    {
    }

    /// A game of `table` on this stage, its root and layers shown, with the module's symbols and the package's
    /// fonts; `table` must outlive it.
    std::unique_ptr<Game> openGame(const GameTable& table, std::shared_ptr<const runtime::ModuleFile> module,
                                   GameLog log, HostLink* host = nullptr)
    {
        auto game = std::make_unique<Game>(
            table, Game::Setup{.stage = *stage,
                               .scheduler = scheduler,
                               .random = random,
                               .fonts = runtime::testing::shippedFonts(),
                               .symbols = runtime::Symbols::create(std::move(module), runtime::testing::shippedFonts()),
                               .stores = stores,
                               .mixer = mixer,
                               .log = std::move(log),
                               .host = host});
        stage->addChild(game->rootRef());
        stage->addChild(game->layersRef());
        return game;
    }

    void tap(double x, double y)
    {
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, x, y}, scheduler.nowMs());
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, x, y}, scheduler.nowMs());
    }
    /// Taps where a tap really reaches `object`; fails the test when nothing does.
    void tap(const runtime::DisplayObject& object)
    {
        const auto point = stage->reachablePoint(object);
        ASSERT_TRUE(point) << object.name() << " cannot be reached";
        tap(point->x, point->y);
    }

    /// Moves the game's time a frame at a time, as the run loop does.
    void advance(double ms)
    {
        const double until = scheduler.nowMs() + ms;
        while (scheduler.nowMs() < until) {
            scheduler.advanceTo(std::min(until, scheduler.nowMs() + FRAME_MS));
            if (frames_.enterFrame) {
                stage->enterFrame(scheduler.nowMs());
            }
            if (frames_.sound) {
                audioClock.set(scheduler.nowMs());
                mixer.update();
            }
        }
    }

    /// Calls `each` on every shown object, in drawing order (topmost last); hidden ones hide what they hold.
    void visitShown(const std::function<void(runtime::DisplayObject&)>& each) { visit(*stage, each); }
    /// The topmost shown object of that name, reachable by a tap or not.
    runtime::DisplayObject* shown(std::string_view name)
    {
        runtime::DisplayObject* found = nullptr;
        visitShown([&](runtime::DisplayObject& node) {
            if (node.name() == name) {
                found = &node;
            }
        });
        return found;
    }
    /// The topmost shown object of that name that a tap reaches.
    runtime::DisplayObject* reachable(std::string_view name)
    {
        runtime::DisplayObject* found = nullptr;
        visitShown([&](runtime::DisplayObject& node) {
            if (node.name() == name && stage->reachablePoint(node)) {
                found = &node;
            }
        });
        return found;
    }

    /// Draws the stage as the player sees it into a PNG file, its folder made if need be, and returns its pixels.
    runtime::Image shot(const std::filesystem::path& file) { return runtime::testing::shootStage(*stage, file); }

    runtime::TempFolder data;
    runtime::NamedStores stores;
    runtime::Scheduler scheduler;
    runtime::ManualClock audioClock;
    runtime::NullAudioDevice device{audioClock};
    runtime::SoundMixer mixer{device};
    runtime::Random random;
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    /// What a module opened with `tell()` said as it opened.
    std::vector<std::string> told;

    /// Writes what a module says as it opens into `told`.
    runtime::MessageSink tell()
    {
        return [this](std::string_view line) { told.emplace_back(line); };
    }

private:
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

    Frames frames_;
};

}  // namespace games::testing
