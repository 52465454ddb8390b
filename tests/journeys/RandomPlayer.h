#pragma once
/// A seeded random player: the whole app on the headless machine, given taps, double taps, drags, the back key,
/// typing, leaving and returning to the front and frames drawn, at random moments of whatever is moving, from progress
/// saved deep in each game. A screen it stays on for long must let it go: by the back key or by its own buttons. It
/// keeps every command it gives, so that a failure can be replayed by the driver exactly: the same seed, the same data
/// folder as it was before the start, and the same commands. Both are written to a folder of their own as the run goes,
/// so that a run that ends the process leaves its replay too.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayerBot.h"
#include "app/AppWorld.h"
#include "drive/Driver.h"

namespace journeys {

class RandomPlayer {
public:
    /// The picker's quit ends the app, which is no fault; the player never taps it.
    static constexpr std::string_view QUIT_BUTTON = "btn_quit";
    static constexpr std::string_view PICKER_BUTTON = "btn_loadgame_ashgrove";
    /// The close button of an ad network's stand-in advert.
    static constexpr std::string_view ADVERT_CLOSE = "standInClose";
    /// What the card of a kit that keeps the back key for its own quit prompt says it is.
    static constexpr std::string_view QUIT_PROMPT = "Quit prompt";

    /// Looks in a row at one screen (what its reachable nodes are), one before each tap on something shown, after
    /// which the player checks that the screen can be left: the back key or one of its own buttons leads
    /// somewhere else within a few steps. Some fifty inputs.
    static constexpr std::size_t STAY_BEFORE_LEAVING = 20;

    /// `replay` is the folder for the data as it was at the start and the commands given; it goes after a run
    /// without a fault. `build` makes the app: the real one, or a small root of a test's own.
    RandomPlayer(std::uint64_t seed, std::filesystem::path descriptor, std::filesystem::path data,
                 std::filesystem::path replay, app::AppWorld::Build build = app::makeApp);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    /// Starts the app and waits for the picker; the faults so far when it does not come.
    bool start();
    /// Gives `inputs` random inputs; false at the first fault, which `fault` then tells.
    bool play(std::size_t inputs);
    /// Goes back to the picker by the back key (closing an advert by its button) and checks that what is alive is
    /// what was alive at the start. Where an ad network's kit answers the back key with its own quit prompt, the
    /// player closes the prompt and leaves by the games' own buttons instead, as a player there must.
    bool leaveToThePicker();
    /// Gives one driver command of the caller's own, kept with the rest; false when it fails.
    bool give(const std::string& command) { return run(command).value("ok", false); }
    /// Whether the back key has brought up a kit's quit prompt in place of leaving a screen.
    bool backKeyKept() const { return backKeyKept_; }

    /// Error events and problem log lines holding `text` are counted rather than taken for faults: for a long run
    /// while a known gap (content not yet made, say) would end it early.
    void tolerate(std::string text) { tolerated_ = std::move(text); }
    std::size_t toleratedErrors() const { return toleratedCount_; }

    const std::string& fault() const { return fault_; }
    /// The driver's command line, that replays the run up to the fault, and its input when `listed`.
    std::string replay(bool listed = true) const;
    std::size_t commandCount() const { return commands_.size(); }
    /// How many times a long stay on one screen has been ended by leaving it on purpose.
    std::size_t leaveChecks() const { return leaveChecks_; }
    /// A shorter stay than `STAY_BEFORE_LEAVING`, for a small app whose screens are few.
    void leaveScreensAfter(std::size_t looks) { stayBeforeLeaving_ = looks; }
    /// Where the data folder as it was before the start (`data`) and the commands so far (`commands`) are kept,
    /// with a digest of each command's answer a line ("answers", see `digestOf`) to compare a replay's with.
    const std::filesystem::path& replayFolder() const { return replay_; }
    /// An answer's digest as "answers" holds it: a long run keeps these, not the answers' text.
    static std::string digestOf(const std::string& answer);

private:
    nlohmann::ordered_json run(const std::string& command);
    std::vector<Node> screen();
    bool pickerShows();
    /// Looks at what left the app since the last look; false at an error event, a log line at the problem level or
    /// an exit.
    bool checkEvents();
    nlohmann::ordered_json aliveAtRest();

    bool quitPromptShows() const;
    /// One tap on the way from a game's screen to the picker without the back key.
    void tapTheWayOut();

    void oneInput();
    /// After a long stay on one screen: leaves it by the back key, then by its own buttons, or fails.
    void leaveThisScreen();
    /// What tells one screen from another: the classes and names of the nodes that a tap reaches.
    static std::string placeOf(const std::vector<Node>& nodes);
    void tapSomething();
    std::pair<double, double> anyPoint();
    double anyPause();
    bool nearQuit(double x, double y) const;

    std::uint64_t seed_;
    std::filesystem::path descriptor_;
    std::filesystem::path data_;
    std::filesystem::path replay_;
    app::AppWorld::Build build_;
    std::ofstream given_;
    std::ofstream answered_;
    std::mt19937_64 random_;
    std::unique_ptr<drive::Driver> driver_;
    std::vector<std::string> commands_;
    std::vector<Node> lastScreen_;
    std::optional<Node> quit_;
    nlohmann::ordered_json baseline_;
    /// Set once the back key has brought up a kit's quit prompt: from then on the player leaves by the buttons.
    bool backKeyKept_ = false;
    /// The screen of the last looks, and for how many looks in a row it has stayed.
    std::string place_;
    std::size_t stayedFor_ = 0;
    std::size_t stayBeforeLeaving_ = STAY_BEFORE_LEAVING;
    std::size_t leaveChecks_ = 0;
    std::string fault_;
    std::string tolerated_;
    std::size_t toleratedCount_ = 0;
};

}  // namespace journeys
