#include "RandomPlayer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "runtime/machine/OutputEvent.h"

namespace journeys {

namespace {

/// Pauses between inputs, in seconds: from within one frame to well past most animations' ends.
constexpr std::array<double, 9> PAUSES{0.016, 0.033, 0.05, 0.1, 0.25, 0.5, 1, 2, 4};
/// Steps within which a screen stayed on for long must lead somewhere else: first the back key, then taps on
/// its own buttons (the table below first), two seconds apart.
constexpr int LEAVING_BACK_PRESSES = 3;
constexpr int LEAVING_STEPS = 30;
constexpr double PICKER_WITHIN = 10;
/// The picker's services put their buttons up and take their notices down within this long of its showing, at
/// the start and on each return.
constexpr double PICKER_SETTLES = 10;
constexpr int PICKER_LOOKS = 2;
constexpr int BACK_PRESSES = 12;
/// Taps within which the games' own buttons lead back to the picker when the back key is kept by a kit: most
/// ways out take a handful; a screen that the table below does not know is left by taps on its own buttons.
constexpr int WAY_OUT_TAPS = 150;
/// Kept away from the quit button, whose edge a tap might still reach.
constexpr double QUIT_MARGIN = 8;
constexpr double STAGE_WIDTH = 1024;
constexpr double STAGE_HEIGHT = 600;

/// A button that leads from a game's screen towards its menu, or from the menu to the picker; `screen` is the
/// class that must show beside it, where its name alone means other things on other screens.
struct WayOut {
    std::string_view screen;
    std::string_view button;
};

/// Tried in this order on whatever shows; a screen with none of them gets a tap on any of its own buttons.
constexpr std::array<WayOut, 8> WAYS_OUT{{
    {"Menu", "4"},  // the games' menus: Quit
    {"Settings", "0"},
    {"", "onMenu"},
    {"", "menu_btn"},
    {"", "onPause"},
    {"", "onLevelMenu"},
    {"", "onCutSceneClick"},
    {"", "onAnimBtn"},
}};
/// Nodes that are not the game's own buttons: the host's service buttons open stores rather than leave a game.
constexpr std::array<std::string_view, 3> NOT_A_WAY_OUT{"Stage", "Main", "ServiceButton"};

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, std::filesystem::path descriptor, std::filesystem::path data,
                           std::filesystem::path replay, app::AppWorld::Build build)
    : seed_(seed), descriptor_(std::move(descriptor)), data_(std::move(data)), replay_(std::move(replay)),
      build_(std::move(build)), random_(seed)
{
}

RandomPlayer::~RandomPlayer()
{
    driver_.reset();
    given_.close();
    answered_.close();
    if (fault_.empty()) {
        std::filesystem::remove_all(replay_);
    }
}

bool RandomPlayer::start()
{
    std::filesystem::remove_all(replay_);
    std::filesystem::create_directories(data_);
    std::filesystem::create_directories(replay_);
    std::filesystem::copy(data_, replay_ / "data", std::filesystem::copy_options::recursive);
    given_.open(replay_ / "commands");
    answered_.open(replay_ / "answers");
    // The showcase's descriptor is a copy of the run's own, gone once the run ends.
    std::filesystem::copy_file(descriptor_, replay_ / "descriptor.xml");
    drive::DriveOptions options;
    options.app.descriptor = descriptor_;
    options.app.dataDir = data_;
    options.seed = seed_;
    std::string error;
    driver_ = drive::Driver::open(options, error, build_);
    if (!driver_) {
        fault_ = "the app does not start: " + error;
        return false;
    }
    for (double waited = 0; !pickerShows(); waited += PlayerBot::LOOK_EVERY) {
        if (waited > PICKER_WITHIN || !fault_.empty()) {
            fault_ = fault_.empty() ? "the picker never shows" : fault_;
            return false;
        }
        run(fmt::format("wait {}", PlayerBot::LOOK_EVERY));
    }
    run(fmt::format("wait {}", PICKER_SETTLES));
    baseline_ = aliveAtRest();
    return checkEvents();
}

bool RandomPlayer::play(std::size_t inputs)
{
    for (std::size_t input = 0; input < inputs && fault_.empty(); ++input) {
        oneInput();
        if (fault_.empty()) {
            checkEvents();
        }
    }
    return fault_.empty();
}

bool RandomPlayer::leaveToThePicker()
{
    for (int step = 0; step < (backKeyKept_ ? WAY_OUT_TAPS : BACK_PRESSES) && fault_.empty() && !pickerShows();
         ++step) {
        backKeyKept_ = backKeyKept_ || quitPromptShows();
        // A full-screen advert, which may come up as a game ends, is closed by its own button, as a player does;
        // so is a kit's quit prompt, which stands in for a prompt that would end the app.
        if (const auto advert = PlayerBot::named(lastScreen_, ADVERT_CLOSE)) {
            run(fmt::format("tap {} {}", advert->hit->first, advert->hit->second));
        } else if (backKeyKept_) {
            tapTheWayOut();
        } else {
            run("key back");
        }
        run("wait 2");
    }
    if (!fault_.empty()) {
        return false;
    }
    if (!pickerShows()) {
        fault_ = backKeyKept_
                     ? fmt::format("{} taps on the games' buttons do not lead back to the picker", WAY_OUT_TAPS)
                     : fmt::format("{} presses of the back key do not lead back to the picker", BACK_PRESSES);
        return false;
    }
    run(fmt::format("wait {}", PICKER_SETTLES));
    auto alive = aliveAtRest();
    // A service may put up a notice for a few seconds at any time (a timed award, say); what stays is a fault.
    for (int look = 0; look < PICKER_LOOKS && alive != baseline_; ++look) {
        run(fmt::format("wait {}", PICKER_SETTLES / 2));
        alive = aliveAtRest();
    }
    if (fault_.empty() && alive != baseline_) {
        fault_ = fmt::format("back at the picker, what is alive is {} rather than {}", alive.dump(), baseline_.dump());
    }
    return checkEvents() && fault_.empty();
}

bool RandomPlayer::quitPromptShows() const
{
    return std::any_of(lastScreen_.begin(), lastScreen_.end(),
                       [](const Node& node) { return node.name == "standInKind" && node.text == QUIT_PROMPT; });
}

void RandomPlayer::tapTheWayOut()
{
    const auto shows = [this](std::string_view className) {
        return std::any_of(lastScreen_.begin(), lastScreen_.end(),
                           [className](const Node& node) { return node.className == className; });
    };
    for (const WayOut& way : WAYS_OUT) {
        const auto button = PlayerBot::named(lastScreen_, way.button);
        if (button && (way.screen.empty() || shows(way.screen))) {
            run(fmt::format("tap {} {}", button->hit->first, button->hit->second));
            return;
        }
    }
    std::vector<const Node*> own;
    for (const Node& node : lastScreen_) {
        if (node.reachable() && node.name != QUIT_BUTTON && !nearQuit(node.hit->first, node.hit->second) &&
            std::find(NOT_A_WAY_OUT.begin(), NOT_A_WAY_OUT.end(), node.className) == NOT_A_WAY_OUT.end()) {
            own.push_back(&node);
        }
    }
    if (!own.empty()) {
        const Node& node = *own[std::uniform_int_distribution<std::size_t>(0, own.size() - 1)(random_)];
        run(fmt::format("tap {} {}", node.hit->first, node.hit->second));
    }
}

nlohmann::ordered_json RandomPlayer::run(const std::string& command)
{
    commands_.push_back(command);
    // Flushed at once: a fault that ends the process must not take the last commands with it.
    given_ << command << std::endl;
    auto answer = driver_->execute(command);
    answered_ << digestOf(answer.dump()) << std::endl;
    if (!answer.value("ok", false) && fault_.empty()) {
        fault_ = fmt::format("\"{}\" answers {}", command, answer.dump());
    }
    return answer;
}

std::vector<Node> RandomPlayer::screen()
{
    auto nodes = nodesOf(run("tree"));
    // Its place is kept once seen, drawn or not: a first tap may bring the picker back for a second to land on.
    for (const Node& node : nodes) {
        if (node.name == QUIT_BUTTON) {
            quit_ = node;
        }
    }
    return nodes;
}

bool RandomPlayer::pickerShows()
{
    lastScreen_ = screen();
    return PlayerBot::named(lastScreen_, PICKER_BUTTON).has_value();
}

bool RandomPlayer::checkEvents()
{
    const auto answer = run("events");
    for (const auto& event : answer["events"]) {
        const std::string kind = event.value("kind", "");
        // A log line at the problem level is a fault too: a game that cannot load says so that way, and the app
        // goes back to the picker as though nothing had happened.
        const bool problem = kind == runtime::OutputKinds::ERROR ||
                             (kind == runtime::OutputKinds::LOG && event.value("level", "") == runtime::PROBLEM_LEVEL);
        if (problem && !tolerated_.empty() && event.value("text", "").find(tolerated_) != std::string::npos) {
            ++toleratedCount_;
        } else if ((problem || kind == runtime::OutputKinds::EXIT) && fault_.empty()) {
            fault_ = "the app sent " + event.dump();
        }
    }
    return fault_.empty();
}

nlohmann::ordered_json RandomPlayer::aliveAtRest()
{
    // A tap on the picker's background takes the focus from its name field: a field being typed in listens for
    // the keys, which is no leak.
    run("tap 2 2");
    run("move 2 2");
    // A drawn frame brings the textures up to what the picker shows, so that one kept from a game shows too.
    run("draw");
    auto stats = run("stats");
    // Layers given back to the compositor's pool stay until a drawn frame goes by without them, and a picker at
    // rest draws none: what a game's last frames gave back waits there for reuse, held by nothing. A large
    // picture's copy at half size is made at its second draw, so a picker drawn more often than at the start
    // keeps one for its background; the copy goes with the picture's texture, which still counts in full.
    stats["textureBytes"] = stats["textureBytes"].get<std::size_t>() - stats["pooledBytes"].get<std::size_t>() -
                            stats["halfSizeBytes"].get<std::size_t>();
    stats.erase("pooledBytes");
    stats.erase("halfSizeBytes");
    return stats;
}

void RandomPlayer::oneInput()
{
    const int choice = std::uniform_int_distribution<int>(0, 99)(random_);
    if (choice < 40) {
        // The screen is looked at before each tap on something it shows, and only then: the other inputs need no
        // look, and under the sanitizers a look (a tap point for every node) costs more than most inputs.
        lastScreen_ = screen();
        // Nothing on a screen that cannot be left changes what a tap reaches there; a live screen mostly does,
        // and one the player happens to stay on gets left on purpose, as a player gives up and goes back.
        if (const auto place = placeOf(lastScreen_); place != place_) {
            place_ = place;
            stayedFor_ = 0;
        } else if (++stayedFor_ >= stayBeforeLeaving_) {
            leaveThisScreen();
            return;
        }
        tapSomething();
    } else if (choice < 52) {
        const auto [x, y] = anyPoint();
        run(fmt::format("tap {} {}", x, y));
    } else if (choice < 59) {
        const auto [x, y] = anyPoint();
        run(fmt::format("doubletap {} {}", x, y));
    } else if (choice < 69) {
        const auto [fromX, fromY] = anyPoint();
        run(fmt::format("press {} {}", fromX, fromY));
        const int steps = std::uniform_int_distribution<int>(1, 5)(random_);
        for (int step = 0; step < steps; ++step) {
            const auto [x, y] = anyPoint();
            run(fmt::format("move {} {}", x, y));
            if (random_() % 2 == 0) {
                run("wait 0.016");
            }
        }
        const auto [toX, toY] = anyPoint();
        run(fmt::format("release {} {}", toX, toY));
    } else if (choice < 75) {
        run("key back");
    } else if (choice < 78) {
        run("deactivate");
        run(fmt::format("wait {}", anyPause()));
        run("activate");
    } else if (choice < 80) {
        run(random_() % 2 == 0 ? "type Wren" : "key backspace");
    } else if (choice < 85) {
        // A frame drawn now takes the pixels of pictures that have just come on the stage, whatever their
        // decoding on the picture threads has come to, and shows only what changed since the last frame.
        run("draw");
    } else {
        run(fmt::format("wait {}", anyPause()));
    }
    // Most inputs are followed by a short pause, some by none, so that the next lands mid-animation.
    if (random_() % 10 < 7) {
        run(fmt::format("wait {}", anyPause()));
    }
}

void RandomPlayer::leaveThisScreen()
{
    ++leaveChecks_;
    const std::string stayed = place_;
    for (int step = 0; step < LEAVING_STEPS && fault_.empty(); ++step) {
        backKeyKept_ = backKeyKept_ || quitPromptShows();
        if (const auto advert = PlayerBot::named(lastScreen_, ADVERT_CLOSE)) {
            run(fmt::format("tap {} {}", advert->hit->first, advert->hit->second));
        } else if (backKeyKept_ || step >= LEAVING_BACK_PRESSES) {
            tapTheWayOut();
        } else {
            run("key back");
        }
        run("wait 2");
        lastScreen_ = screen();
        // A kit's quit prompt stands over the screen rather than leading away from it.
        if (const auto place = placeOf(lastScreen_); place != stayed && !quitPromptShows()) {
            place_ = place;
            stayedFor_ = 0;
            return;
        }
    }
    if (fault_.empty()) {
        fault_ = fmt::format("a screen cannot be left: after {} looks at it, {} steps of the back key and its own "
                             "buttons still show what a tap reaches there as {}",
                             stayBeforeLeaving_, LEAVING_STEPS, stayed);
    }
}

std::string RandomPlayer::placeOf(const std::vector<Node>& nodes)
{
    std::vector<std::string> reached;
    for (const Node& node : nodes) {
        if (node.reachable()) {
            reached.push_back(node.className + ":" + node.name);
        }
    }
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    return fmt::format("{}", fmt::join(reached, " "));
}

void RandomPlayer::tapSomething()
{
    std::vector<const Node*> reachable;
    for (const Node& node : lastScreen_) {
        if (node.reachable() && node.name != QUIT_BUTTON) {
            reachable.push_back(&node);
        }
    }
    if (reachable.empty()) {
        run("wait 0.25");
        return;
    }
    const Node& node = *reachable[std::uniform_int_distribution<std::size_t>(0, reachable.size() - 1)(random_)];
    if (nearQuit(node.hit->first, node.hit->second)) {
        return;
    }
    run(fmt::format("tap {} {}", node.hit->first, node.hit->second));
}

std::pair<double, double> RandomPlayer::anyPoint()
{
    while (true) {
        const double x = std::uniform_real_distribution<double>(0, STAGE_WIDTH)(random_);
        const double y = std::uniform_real_distribution<double>(0, STAGE_HEIGHT)(random_);
        if (!nearQuit(x, y)) {
            return {std::round(x), std::round(y)};
        }
    }
}

double RandomPlayer::anyPause()
{
    return PAUSES[std::uniform_int_distribution<std::size_t>(0, PAUSES.size() - 1)(random_)];
}

bool RandomPlayer::nearQuit(double x, double y) const
{
    return quit_ && x >= quit_->x - QUIT_MARGIN && x <= quit_->x + quit_->width + QUIT_MARGIN &&
           y >= quit_->y - QUIT_MARGIN && y <= quit_->y + quit_->height + QUIT_MARGIN;
}

std::string RandomPlayer::replay(bool listed) const
{
    std::ostringstream script;
    script << fmt::format(
        "seed {}: GLIMMER_PACKAGE={} glimmerhall-drive --descriptor {} --seed {} --data-dir DATA < {}\n", seed_,
        std::filesystem::absolute(packageFolder()).string(), (replay_ / "descriptor.xml").string(), seed_,
        (replay_ / "commands").string());
    script << fmt::format("where DATA is a copy of {}, and the {} commands are", (replay_ / "data").string(),
                          commands_.size());
    if (!listed) {
        script << " too many to list here\n";
        return script.str();
    }
    script << ":\n";
    for (const std::string& command : commands_) {
        script << command << '\n';
    }
    return script.str();
}

std::string RandomPlayer::digestOf(const std::string& answer)
{
    return fmt::format("{:016x}", std::hash<std::string>{}(answer));
}

}  // namespace journeys
