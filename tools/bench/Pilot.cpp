/*
 * Plays the app through a driver that takes text commands, and turns a refused command into an
 * exception, so callers need not check answers. Waiting and tapping go through those commands,
 * while looking is done in two ways: on a JSON dump of the tree, which gives points to tap, or
 * straight on the live stage. The constructor returns once the picker can be tapped, so probes
 * start from there.
 */
#include "bench/Pilot.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/TreeDump.h"
#include "runtime/display/Stage.h"

namespace bench {

namespace {

// A hidden node ends the search below it, so a visible child of a hidden parent does not count.
bool holdsVisible(const runtime::DisplayObject& node, std::string_view className)
{
    if (!node.visible()) {
        return false;
    }
    if (node.className() == className) {
        return true;
    }
    const auto* container = dynamic_cast<const runtime::Container*>(&node);
    if (!container) {
        return false;
    }
    const auto& children = container->children();
    return std::any_of(children.begin(), children.end(),
                       [&](const auto& child) { return holdsVisible(*child, className); });
}

// Goes depth first and tests a node before its children, so an outer match wins over one inside
// it. The pointer is borrowed from the tree and does not keep the object alive.
runtime::DisplayObject* firstVisible(runtime::DisplayObject& node,
                                     const std::function<bool(runtime::DisplayObject&)>& wanted)
{
    if (!node.visible()) {
        return nullptr;
    }
    if (wanted(node)) {
        return &node;
    }
    auto* container = dynamic_cast<runtime::Container*>(&node);
    if (!container) {
        return nullptr;
    }
    for (const auto& child : container->children()) {
        if (auto* found = firstVisible(*child, wanted)) {
            return found;
        }
    }
    return nullptr;
}

constexpr double PICKER_WITHIN_S = 20;
constexpr const char* PICKER_BUTTON = "btn_loadgame_ashgrove";

}  // namespace

Pilot::Pilot(const ProbeOptions& options, std::optional<std::filesystem::path> dataDir)
{
    drive::DriveOptions drive;
    drive.app.descriptor = options.descriptor;
    drive.app.dataDir = std::move(dataDir);
    std::string error;
    driver_ = drive::Driver::open(drive, error);
    if (!driver_) {
        throw std::runtime_error(error);
    }
    if (!waitFor(PICKER_BUTTON, PICKER_WITHIN_S)) {
        throw std::runtime_error("the picker never showed");
    }
}

// An answer without "ok" counts as a failure too.
Json Pilot::run(const std::string& command)
{
    Json answer = driver_->execute(command);
    if (!answer.value("ok", false)) {
        throw std::runtime_error(fmt::format("{}: {}", command, answer.value("error", "failed")));
    }
    return answer;
}

void Pilot::wait(double seconds)
{
    run(fmt::format("wait {}", seconds));
}

void Pilot::tapAt(TapPoint point)
{
    run(fmt::format("tap {} {}", point.first, point.second));
}

// Looks before it waits, so even 0 seconds gives one look. The limit adds up the waits asked for,
// not the real time spent looking.
bool Pilot::waitFor(std::string_view name, double seconds)
{
    for (double waited = 0; waited <= seconds; waited += LOOK_EVERY) {
        if (drive::findNamed(tree(), name).hit) {
            return true;
        }
        wait(LOOK_EVERY);
    }
    return false;
}

void Pilot::tap(std::string_view name, double within)
{
    if (!waitFor(name, within)) {
        throw std::runtime_error(fmt::format("\"{}\" never showed to be tapped", name));
    }
    // Relies on the hit that waitFor has just seen: no wait comes between that look and this one.
    tapAt(*drive::findNamed(tree(), name).hit);
}

// Walks the dump backwards, so the first point belongs to the last matching node, the one callers
// tap when they take the front. Nodes without a "hit" are passed over.
std::vector<TapPoint> Pilot::reachable(const Json& nodes, std::string_view className)
{
    std::vector<TapPoint> points;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->value("class", "") == className && it->contains("hit")) {
            points.emplace_back((*it)["hit"][0].get<double>(), (*it)["hit"][1].get<double>());
        }
    }
    return points;
}

bool Pilot::shows(std::string_view className)
{
    return holdsVisible(driver_->world().stage(), className);
}

runtime::DisplayObject* Pilot::findObject(const std::function<bool(runtime::DisplayObject&)>& wanted)
{
    return firstVisible(driver_->world().stage(), wanted);
}

// Unlike `reachable`, this also counts nodes that have no point to tap.
bool Pilot::holds(const Json& nodes, std::string_view className)
{
    for (const auto& node : nodes) {
        if (node.value("class", "") == className) {
            return true;
        }
    }
    return false;
}

}  // namespace bench
