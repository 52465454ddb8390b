#pragma once
/// Briarstone loaded through its own entry, as the host loads it, for the tests of its controllers: the packaged
/// module with plain rooms of thirty items in place of the town's rooms, so that every slot and memory board can be
/// played. The menu's and the screens' clicks are posted on the game's bus as their buttons post them, time runs a
/// frame at a time, and the host's half of the bridge writes down states and advert requests, and pauses and
/// resumes the game.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/BridgeWords.h"
#include "bridge/CallTable.h"
#include "bridge/EntryRegistry.h"
#include "games/core/CustomEvents.h"
#include "games/flow/BaseController.h"
#include "games/flow/Main.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace games::briarstone::testing {

/// Items in each plain room; a memory board deals thirty.
inline constexpr int ROOM_ITEMS = 30;

/// The packaged module, its rooms replaced by plain ones.
std::shared_ptr<const runtime::ModuleFile> townModule();

class Town {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;
    static constexpr double TAP_GAP_MS = 500;

    Town();
    ~Town();

    Main& main() const { return static_cast<Main&>(*loaded.root); }
    Game& game() const { return main().game(); }
    BaseController* controller() const;
    template <class T> T* as() const { return dynamic_cast<T*>(controller()); }

    /// Posts a click of `name` on the bus, as a button of the menu or of a window does.
    void click(std::string_view name);
    /// Taps the topmost node named `name` where a tap reaches it, then lets half a second pass, so that no two
    /// taps make a double tap; false when no tap reaches one.
    bool tap(std::string_view name);
    void post(std::string_view word);
    void advance(double ms);
    void hostPause();
    void hostResume();

    /// How many of the states reported so far are `state`.
    long count(std::string_view state) const { return std::count(states.begin(), states.end(), state); }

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
    /// The words the game sent the host, its log lines apart.
    std::vector<std::string> commands;
    /// What the game wrote in the host's log.
    std::vector<std::string> logged;
    int adverts = 0;
};

}  // namespace games::briarstone::testing
