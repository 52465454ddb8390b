#pragma once
/// A game loaded through its own entry, as the host loads one, on a game stage: the host's half of the bridge is
/// played by the test and writes down the states the game reported, the adverts it asked for, the words it sent
/// and what it logged.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeWords.h"
#include "bridge/CallTable.h"
#include "bridge/EntryRegistry.h"
#include "games/GameStage.h"
#include "games/core/CustomEvents.h"
#include "games/flow/Main.h"

namespace games::testing {

class LoadedGame : public GameStage {
public:
    static constexpr unsigned SEED = 11;

    explicit LoadedGame(Frames frames = {}, std::optional<std::filesystem::path> storeFolder = {})
        : GameStage(SEED, frames, std::move(storeFolder))
    {
    }

    /// Loads the game of `module` through `entry` and connects the host's half of the bridge.
    void load(std::shared_ptr<const runtime::ModuleFile> module, const bridge::EntryFactory& entry)
    {
        module_ = std::move(module);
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
        table->add(bridge::Entries::SHOW_ADVERTISEMENT, [this](const bridge::Args&) {
            ++adverts;
            return bridge::Value();
        });
        stage->addChild(loaded.root);
        loaded.bridge->setCallTable(table);
        loaded.bridge->containerReady([this](std::string_view word, std::string_view, const bridge::Args& args) {
            if (word == bridge::Commands::LOG && !args.empty()) {
                logged.push_back(bridge::textArg(args, 0));
            } else {
                commands.emplace_back(word);
            }
        });
    }

    const runtime::ModuleFile& module() const { return *module_; }
    Main& main() const { return static_cast<Main&>(*loaded.root); }
    Game& game() const { return main().game(); }

    /// The topmost screen of that kind on the game's root, or none.
    template <class Screen> Screen* topScreen() const
    {
        Screen* found = nullptr;
        runtime::Container& root = game().root();
        for (int index = 0; index < root.numChildren(); ++index) {
            if (auto* screen = dynamic_cast<Screen*>(root.childAt(index))) {
                found = screen;
            }
        }
        return found;
    }
    /// Posts a click of `name` on the bus as a button of the menu or of a window does, from `control` if given.
    void click(std::string_view name, runtime::DisplayObject* control = nullptr)
    {
        ButtonClick pressed{std::string(name), {}};
        if (control) {
            pressed.control = control->self<runtime::DisplayObject>();
        }
        postData(game().bus(), CustomEvents::BUTTON_CLICKED, std::move(pressed));
    }

    bridge::EntryInstance loaded;
    std::shared_ptr<bridge::CallTable> table = std::make_shared<bridge::CallTable>();
    std::vector<std::string> states;
    /// The words the game sent the host, its log lines apart.
    std::vector<std::string> commands;
    /// What the game wrote in the host's log.
    std::vector<std::string> logged;
    /// Adverts the game asked the host for.
    int adverts = 0;

private:
    std::shared_ptr<const runtime::ModuleFile> module_;
};

}  // namespace games::testing
