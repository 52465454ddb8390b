#pragma once
/// Briarstone loaded through its own entry, as the host loads it, for the tests of its controllers: the packaged
/// module with plain rooms of thirty items in place of the town's rooms, so that every slot and memory board can be
/// played. The menu's and the screens' clicks are posted on the game's bus as their buttons post them, time runs a
/// frame at a time, and the host's half of the bridge writes down states and advert requests, and pauses and
/// resumes the game.

#include <algorithm>
#include <memory>
#include <string_view>

#include "games/LoadedGame.h"
#include "games/flow/BaseController.h"

namespace games::briarstone::testing {

/// Items in each plain room; a memory board deals thirty.
inline constexpr int ROOM_ITEMS = 30;

/// The packaged module, its rooms replaced by plain ones of `roomItems` items (ROOM_ITEMS when not given).
std::shared_ptr<const runtime::ModuleFile> townModule();
std::shared_ptr<const runtime::ModuleFile> townModule(int roomItems);

class Town : public games::testing::LoadedGame {
public:
    static constexpr double TAP_GAP_MS = 500;

    /// On the plain rooms of `townModule()`, or on `module`.
    explicit Town(std::shared_ptr<const runtime::ModuleFile> module = nullptr);
    ~Town();

    BaseController* controller() const;
    template <class T> T* as() const { return dynamic_cast<T*>(controller()); }

    /// Taps the topmost node named `name` where a tap reaches it, then lets half a second pass, so that no two
    /// taps make a double tap; false when no tap reaches one.
    bool tap(std::string_view name);
    void post(std::string_view word);
    void hostPause();
    void hostResume();

    /// How many of the states reported so far are `state`.
    long count(std::string_view state) const { return std::count(states.begin(), states.end(), state); }
};

}  // namespace games::briarstone::testing
