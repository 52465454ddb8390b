#pragma once
/// A game loaded from its packaged module through its own entry, as the host loads one, with the host's half of the
/// bridge played by the test: what the game reported and sent, and the stores it keeps.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/BridgeWords.h"
#include "bridge/CallTable.h"
#include "bridge/EntryRegistry.h"
#include "games/flow/Main.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace games::testing {

class PackagedGame {
public:
    PackagedGame(const std::string& moduleName, const bridge::EntryFactory& entry)
    {
        const char* package = std::getenv("GLIMMER_PACKAGE");
        auto module =
            runtime::ModuleFile::open(std::filesystem::path(package ? package : "package") / (moduleName + ".ghm"),
                                      [this](std::string_view line) { told.emplace_back(line); });
        EXPECT_TRUE(module.ok()) << module.error();
        module_ = std::make_shared<const runtime::ModuleFile>(std::move(*module));
        const bridge::EntryContext context{.stage = *stage,
                                           .module = module_,
                                           .scheduler = &scheduler,
                                           .sound = &mixer,
                                           .random = &random,
                                           .stores = &stores,
                                           .fonts = runtime::testing::shippedFonts()};
        loaded = entry(context);
        table->add(bridge::Entries::REPORT_GAME_STATE, [this](const bridge::Args& args) {
            states.push_back(bridge::textArg(args, 0));
            return bridge::Value();
        });
        stage->addChild(loaded.root);
        loaded.bridge->setCallTable(table);
        loaded.bridge->containerReady(
            [this](std::string_view word, std::string_view, const bridge::Args&) { commands.emplace_back(word); });
    }

    const runtime::ModuleFile& module() const { return *module_; }
    Main& main() const { return static_cast<Main&>(*loaded.root); }
    Game& game() const { return main().game(); }

    runtime::TempFolder data;
    runtime::NamedStores stores{data.path()};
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
    std::vector<std::string> commands;
    std::vector<std::string> told;

private:
    std::shared_ptr<const runtime::ModuleFile> module_;
};

/// What every game does once loaded: it declares itself ready (with the words a game adds, as a log line of its
/// menu), reports the menu, plays its music, and keeps its progress in the store of its own name.
inline void expectStarted(PackagedGame& loaded, std::string_view saveName,
                          const std::vector<std::string>& commands = {"zkGameReady"})
{
    EXPECT_EQ(loaded.commands, commands);
    EXPECT_EQ(loaded.states, (std::vector<std::string>{"main_menu"}));
    EXPECT_TRUE(loaded.game().soundManager().isPlaying("muza"));
    EXPECT_EQ(loaded.game().soundManager().names().size(), 6U);
    EXPECT_FALSE(loaded.game().wasSave);
    ASSERT_TRUE(loaded.game().save().saveData(loaded.game().gameInfo));
    EXPECT_TRUE(loaded.stores.open(saveName).contains("saveData"));
}

}  // namespace games::testing
