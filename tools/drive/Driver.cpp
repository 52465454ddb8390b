/*
 * Builds the app on a headless machine and steers it by text commands. `open` prepares the
 * descriptor, data folder, machine and world in that order and runs one turn. `run` feeds lines to
 * `execute`, which hands them to `perform` and then checks whether the app has quit; from then on
 * `ended_` refuses everything but `events`.
 */
#include "drive/Driver.h"

#include <chrono>
#include <istream>
#include <ostream>

#include "drive/CommandWords.h"
#include "platform/common/LeakCheck.h"
#include "platform/common/PackageFolder.h"
#include "runtime/render/GlCompositor.h"

namespace drive {

using Json = nlohmann::ordered_json;

namespace {

/// How long one turn waits for the file reads asked for so far, so that they land on the same turn every run.
constexpr auto READ_SETTLE = std::chrono::seconds(5);

}  // namespace

Driver::Driver(OpenKey, const DriveOptions& options) : options_(options) {}

std::unique_ptr<Driver> Driver::open(const DriveOptions& options, std::string& error, const app::AppWorld::Build& build)
{
    auto driver = std::make_unique<Driver>(OpenKey{}, options);
    const auto package = platform::common::packageFolderOfProcess();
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
        // Owned by the driver, so the folder outlasts the machine and the world, and goes again if
        // a later step of opening fails.
        driver->ownDataDir_ = std::make_unique<ScratchFolder>("glimmerhall-drive");
        if (!driver->ownDataDir_->made()) {
            error = "cannot make a temporary data folder";
            return nullptr;
        }
        headless.paths.data = driver->ownDataDir_->path();
    }
    headless.compositor = [](runtime::FramePresenter present) {
        return std::make_unique<runtime::GlCompositor>(std::move(present));
    };
    driver->machine_ = platform::headless::HeadlessMachine::open(std::move(headless), error);
    if (!driver->machine_) {
        return nullptr;
    }
    driver->world_ =
        std::make_unique<app::AppWorld>(*driver->machine_, driver->options_.app, descriptor, options.seed, build);
    // Set before the first turn, so that this turn already waits for the reads asked for while the
    // app starts.
    driver->world_->settleReadsEachTurn(READ_SETTLE);
    driver->world_->runner().turn(false);
    return driver;
}

Driver::~Driver()
{
    // The order matters: the exit needs world and machine alive, the world was built on the
    // machine and goes before it, and the leak check has to fall between the two. The data folder
    // goes last, after the machine that was given its path.
    shutdown();
    world_.reset();
    platform::common::checkLeaksBeforeGlGoes();
    machine_.reset();
    ownDataDir_.reset();
}

void Driver::shutdown()
{
    // A driver whose opening failed has no world, yet its destructor still comes here.
    if (ended_ || !world_) {
        return;
    }
    if (!world_->runner().quitting()) {
        send(runtime::LifeCycleInput{runtime::LifeCycle::Exit});
    }
    noteExit();
}

void Driver::noteExit()
{
    // `execute`, `shutdown` and the destructor all lead here; `ended_` keeps the exit to one
    // report.
    if (!ended_ && world_->runner().quitting()) {
        ended_ = true;
        machine_->report({runtime::OutputKinds::EXIT, {{"code", world_->runner().exitCode()}}});
    }
}

void Driver::run(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // getline leaves the carriage return of a CRLF line in place, and `type` would pass it on
        // as text.
        if (line.back() == '\r') {
            line.pop_back();
        }
        // Replacing keeps dump from throwing when an answer quotes bytes that are not UTF-8, and
        // the indent of -1 keeps the answer on one line.
        out << execute(line).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out.flush();
    }
    shutdown();
}

Json Driver::execute(std::string_view line)
{
    const auto words = split(line);
    if (words.empty()) {
        return failure("no command");
    }
    const std::string& command = words.front();
    // Once the app has quit, what it left behind can still be read.
    if (command == "events") {
        return events();
    }
    if (ended_) {
        return failure("the app has ended");
    }
    auto answer = perform(command, words, line);
    // The command that makes the app quit still gets its own answer; the next one is refused.
    noteExit();
    return answer;
}

Json Driver::perform(const std::string& command, const Words& words, std::string_view line)
{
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
        // Taken from the line and not from the words, so blanks survive: `type a  b` sends "a  b"
        // with both spaces.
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
        answer["nodes"] = dumpTree(world_->stage(), {});
        return answer;
    }
    if (command == "shot") {
        return shot(words, line);
    }
    if (command == "draw") {
        return draw(words);
    }
    if (command == "stats") {
        return stats();
    }
    return failure("unknown command \"" + command + "\"");
}

}  // namespace drive
