#include "drive/Driver.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "platform/desktop/DesktopPaths.h"
#include "platform/desktop/LeakCheck.h"
#include "runtime/render/GlCompositor.h"
#include "runtime/render/Image.h"

namespace drive {

namespace {

using Json = nlohmann::ordered_json;

/// Taps further apart than this are never one double tap; the stage's own limit is 400 ms.
constexpr double TAP_SEPARATION_MS = 500;
/// The two taps of a `doubletap`.
constexpr double DOUBLE_TAP_GAP_MS = 100;
/// How long a new request may take, in real time, before `wait` moves the clock on without it.
constexpr auto REQUEST_GRACE = std::chrono::seconds(1);
/// The longest `wait`, so that a typo cannot run frames for a year.
constexpr double LONGEST_WAIT_S = 24 * 3600;

Json ok()
{
    Json answer;
    answer["ok"] = true;
    return answer;
}

Json failure(const std::string& error)
{
    Json answer;
    answer["ok"] = false;
    answer["error"] = error;
    return answer;
}

std::vector<std::string> split(std::string_view line)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

/// What follows the command word, as typed: `type` and `shot` take text with spaces.
std::string rest(std::string_view line)
{
    const auto start = line.find_first_not_of(" \t");
    const auto gap = line.find_first_of(" \t", start);
    if (gap == std::string_view::npos) {
        return {};
    }
    return std::string(line.substr(gap + 1));
}

std::optional<double> number(const std::string& word)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::filesystem::path freshDataDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmerhall-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        return {};
    }
    return pattern;
}

}  // namespace

Driver::Driver(OpenKey, const DriveOptions& options) : options_(options) {}

std::unique_ptr<Driver> Driver::open(const DriveOptions& options, std::string& error, const app::AppWorld::Build& build)
{
    auto driver = std::make_unique<Driver>(OpenKey{}, options);
    const auto package = platform::desktop::packageFolder(platform::desktop::PathSources::ofProcess());
    const auto descriptor = app::descriptorPath(options.app, package);
    if (const auto problem = app::checkDescriptor(descriptor)) {
        error = *problem;
        return nullptr;
    }
    platform::headless::HeadlessOptions headless;
    headless.width = options.width;
    headless.height = options.height;
    headless.paths.package = package;
    if (options.app.dataDir) {
        headless.paths.data = *options.app.dataDir;
    } else {
        driver->ownDataDir_ = freshDataDir();
        if (driver->ownDataDir_.empty()) {
            error = "cannot make a temporary data folder";
            return nullptr;
        }
        headless.paths.data = driver->ownDataDir_;
    }
    headless.compositor = [](std::function<void()> present) {
        return std::make_unique<runtime::GlCompositor>(std::move(present));
    };
    driver->machine_ = platform::headless::HeadlessMachine::open(std::move(headless), error);
    if (!driver->machine_) {
        return nullptr;
    }
    driver->world_ =
        std::make_unique<app::AppWorld>(*driver->machine_, driver->options_.app, descriptor, options.seed, build);
    driver->world_->runner().turn(false);
    return driver;
}

Driver::~Driver()
{
    shutdown();
    world_.reset();
    platform::desktop::checkLeaksBeforeGlGoes();
    machine_.reset();
    if (!ownDataDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownDataDir_, ignored);
    }
}

void Driver::shutdown()
{
    if (ended_ || !world_) {
        return;
    }
    ended_ = true;
    send(runtime::LifeCycleInput{runtime::LifeCycle::Exit});
    machine_->report({runtime::OutputKinds::EXIT, {{"code", 0}}});
}

void Driver::run(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        if (line.back() == '\r') {
            line.pop_back();
        }
        out << execute(line).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out.flush();
    }
    shutdown();
}

Json Driver::execute(std::string_view line)
{
    if (ended_) {
        return failure("the app has ended");
    }
    const auto words = split(line);
    if (words.empty()) {
        return failure("no command");
    }
    const std::string& command = words.front();
    if (command == "wait") {
        return wait(words);
    }
    if (command == "tap") {
        return tap(words, line);
    }
    if (command == "doubletap") {
        return doubleTap(words);
    }
    if (command == "press") {
        return pointer(words, runtime::PointerPhase::Press);
    }
    if (command == "move") {
        return pointer(words, runtime::PointerPhase::Move);
    }
    if (command == "release") {
        return pointer(words, runtime::PointerPhase::Release);
    }
    if (command == "key") {
        return key(words);
    }
    if (command == "type") {
        send(runtime::TextInput{rest(line)});
        return ok();
    }
    if (command == "deactivate" || command == "activate") {
        send(runtime::LifeCycleInput{command == "activate" ? runtime::LifeCycle::Activate
                                                           : runtime::LifeCycle::Deactivate});
        return ok();
    }
    if (command == "tree") {
        Json answer = ok();
        answer["nodes"] = dumpTree(world_->stage(), describers_);
        return answer;
    }
    if (command == "shot") {
        return shot(words, line);
    }
    if (command == "events") {
        return events();
    }
    if (command == "stats") {
        return stats();
    }
    return failure("unknown command \"" + command + "\"");
}

Json Driver::wait(const Words& words)
{
    const auto seconds = words.size() == 2 ? number(words[1]) : std::nullopt;
    if (!seconds || *seconds < 0 || *seconds > LONGEST_WAIT_S) {
        return failure("wait takes a number of seconds");
    }
    auto& runner = world_->runner();
    // A request in flight is given a moment of real time first, so that its answer lands in this wait.
    const auto giveUp = std::chrono::steady_clock::now() + REQUEST_GRACE;
    runner.turn(false);
    while (runner.busy() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runner.turn(false);
    }
    runUntil(machine_->clock().nowMs() + *seconds * 1000);
    return ok();
}

void Driver::runUntil(double untilMs)
{
    auto& runner = world_->runner();
    auto& clock = machine_->manualClock();
    runner.turn(false);
    while (true) {
        const auto next = runner.nextDueMs();
        if (!next || *next > untilMs) {
            break;
        }
        // Something due now has just run; the scheduler moves its due times on, so the clock need not.
        clock.set(std::max(*next, clock.nowMs()));
        runner.turn(false);
        if (*next <= clock.nowMs() && runner.nextDueMs() == next) {
            break;  // a due time that does not move on would hold the driver for ever
        }
    }
    clock.set(untilMs);
    runner.turn(false);
}

void Driver::send(runtime::InputEvent input)
{
    machine_->pushInput(std::move(input));
    world_->runner().turn(false);
}

runtime::Point Driver::toWindow(runtime::Point stagePoint) const
{
    return world_->stage().stageToWindow(stagePoint);
}

void Driver::pressAndRelease(runtime::Point stagePoint)
{
    const auto at = toWindow(stagePoint);
    send(runtime::PointerInput{runtime::PointerPhase::Move, at.x, at.y});
    send(runtime::PointerInput{runtime::PointerPhase::Press, at.x, at.y});
    send(runtime::PointerInput{runtime::PointerPhase::Release, at.x, at.y});
}

Json Driver::tap(const Words& words, std::string_view line)
{
    std::optional<runtime::Point> point;
    if (words.size() == 3 && number(words[1]) && number(words[2])) {
        point = runtime::Point{*number(words[1]), *number(words[2])};
    } else if (words.size() == 2) {
        // The topmost node of that name is the last one drawn.
        const auto nodes = dumpTree(world_->stage(), {});
        const std::string name = rest(line);
        bool named = false;
        for (auto it = nodes.rbegin(); it != nodes.rend() && !point; ++it) {
            if (it->value("name", "") != name) {
                continue;
            }
            named = true;
            if (it->contains("hit")) {
                point = runtime::Point{(*it)["hit"][0].get<double>(), (*it)["hit"][1].get<double>()};
            }
        }
        if (!point) {
            return failure(named ? "nothing can tap \"" + name + "\": it takes no input or is covered"
                                 : "no node is named \"" + name + "\"");
        }
    } else {
        return failure("tap takes X Y or a NAME");
    }
    // Two taps never make a double tap: the second waits until the first is too long ago.
    if (lastTapMs_ && machine_->clock().nowMs() < *lastTapMs_ + TAP_SEPARATION_MS) {
        runUntil(*lastTapMs_ + TAP_SEPARATION_MS);
    }
    pressAndRelease(*point);
    lastTapMs_ = machine_->clock().nowMs();
    Json answer = ok();
    answer["at"] = {point->x, point->y};
    return answer;
}

Json Driver::doubleTap(const Words& words)
{
    if (words.size() != 3 || !number(words[1]) || !number(words[2])) {
        return failure("doubletap takes X Y");
    }
    const runtime::Point point{*number(words[1]), *number(words[2])};
    if (lastTapMs_ && machine_->clock().nowMs() < *lastTapMs_ + TAP_SEPARATION_MS) {
        runUntil(*lastTapMs_ + TAP_SEPARATION_MS);
    }
    pressAndRelease(point);
    runUntil(machine_->clock().nowMs() + DOUBLE_TAP_GAP_MS);
    pressAndRelease(point);
    lastTapMs_ = machine_->clock().nowMs();
    return ok();
}

Json Driver::pointer(const Words& words, runtime::PointerPhase phase)
{
    if (words.size() != 3 || !number(words[1]) || !number(words[2])) {
        return failure(words.front() + " takes X Y");
    }
    const auto at = toWindow({*number(words[1]), *number(words[2])});
    send(runtime::PointerInput{phase, at.x, at.y});
    return ok();
}

Json Driver::key(const Words& words)
{
    if (words.size() != 2 || (words[1] != "back" && words[1] != "backspace")) {
        return failure("key takes back or backspace");
    }
    const auto which = words[1] == "back" ? runtime::Key::Back : runtime::Key::Backspace;
    send(runtime::KeyInput{which, true});
    send(runtime::KeyInput{which, false});
    return ok();
}

Json Driver::shot(const Words& words, std::string_view line)
{
    if (words.size() < 2) {
        return failure("shot takes a FILE");
    }
    const std::filesystem::path file = rest(line);
    world_->runner().draw();
    const auto image = machine_->mainWindow().compositor().readPixels();
    const auto png = runtime::encodePng(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        return failure("cannot write " + file.string());
    }
    Json answer = ok();
    answer["file"] = file.string();
    answer["width"] = image.width();
    answer["height"] = image.height();
    return answer;
}

Json Driver::events()
{
    Json list = Json::array();
    for (const auto& event : machine_->takeOutput()) {
        list.push_back(event.toJson());
    }
    Json answer = ok();
    answer["events"] = std::move(list);
    return answer;
}

Json Driver::stats()
{
    const auto stage = world_->stage().stats();
    Json answer = ok();
    answer["nodes"] = stage.nodes;
    answer["listeners"] = stage.listeners;
    answer["tweens"] = world_->scheduler().liveTweens();
    answer["timers"] = world_->scheduler().liveTimers();
    answer["sounds"] = world_->sound().playingCount();
    answer["textureBytes"] = machine_->mainWindow().compositor().textureBytes();
    return answer;
}

}  // namespace drive
