#pragma once
/// A player for the journey tests: the whole app on the headless machine, played only as a player plays it. It
/// reads what the screen shows (the driver's tree) and taps what can be tapped there; it never reaches into game
/// state. Everything that leaves the app is kept, so that a journey can check the game states, advert requests and
/// errors of a whole run, across restarts too: the data folder outlives each run of the app until the bot goes.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "drive/Driver.h"

namespace journeys {

using Json = nlohmann::ordered_json;

/// One visible node of the screen, as the driver describes it.
struct Node {
    std::string className;
    std::string name;
    std::string symbol;
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Where a tap reaches it; none when it takes no input or something lies over it.
    std::optional<std::pair<double, double>> hit;
    int depth = 0;

    bool reachable() const { return hit.has_value(); }
};

/// The nodes of a `tree` reply, in the driver's order.
inline std::vector<Node> nodesOf(const Json& tree)
{
    std::vector<Node> nodes;
    for (const auto& node : tree["nodes"]) {
        Node seen;
        seen.className = node.value("class", "");
        seen.name = node.value("name", "");
        seen.symbol = node.value("symbol", "");
        seen.text = node.value("text", "");
        seen.depth = node.value("depth", 0);
        const auto& box = node["box"];
        seen.x = box[0].get<double>();
        seen.y = box[1].get<double>();
        seen.width = box[2].get<double>();
        seen.height = box[3].get<double>();
        if (node.contains("hit")) {
            seen.hit = std::make_pair(node["hit"][0].get<double>(), node["hit"][1].get<double>());
        }
        nodes.push_back(std::move(seen));
    }
    return nodes;
}

inline std::filesystem::path packageFolder()
{
    const char* package = std::getenv("GLIMMER_PACKAGE");
    return package ? std::filesystem::path(package) : std::filesystem::path("package");
}

class PlayerBot {
public:
    /// Seconds of play between looks at the screen while waiting for something to show.
    static constexpr double LOOK_EVERY = 0.25;

    /// A bot with a data folder of its own, named after `name` and the process, emptied first.
    explicit PlayerBot(const std::string& name, std::string descriptor = "player.xml")
        : data_(std::filesystem::temp_directory_path() / fmt::format("glimmer-bot-{}-{}", name, getpid())),
          descriptor_(std::move(descriptor))
    {
        std::filesystem::remove_all(data_);
    }
    ~PlayerBot()
    {
        driver_.reset();
        std::filesystem::remove_all(data_);
    }
    PlayerBot(const PlayerBot&) = delete;
    PlayerBot& operator=(const PlayerBot&) = delete;

    /// Starts the app on the bot's data folder and waits for the picker.
    void start()
    {
        drive::DriveOptions options;
        options.app.descriptor = packageFolder() / "descriptors" / descriptor_;
        options.app.dataDir = data_;
        std::string error;
        driver_ = drive::Driver::open(options, error);
        ASSERT_TRUE(driver_) << error;
        ASSERT_TRUE(waitFor("btn_loadgame_ashgrove", 10)) << "the picker shows";
    }
    /// Ends the app as a player leaving it would, and starts it again on the same data.
    void restart()
    {
        stop();
        start();
    }
    /// Ends the app as a player leaving it would; its data stays for the next start.
    void stop()
    {
        collect();
        driver_.reset();
    }

    Json run(const std::string& command)
    {
        Json answer = driver_->execute(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    }
    void wait(double seconds) { run(fmt::format("wait {}", seconds)); }
    void shot(const std::filesystem::path& file) { run("shot " + file.string()); }

    std::vector<Node> screen() { return nodesOf(run("tree")); }
    /// The topmost node of that name that a tap reaches.
    std::optional<Node> find(std::string_view name)
    {
        return findWhere([name](const Node& node) { return node.name == name; });
    }
    std::optional<Node> findWhere(const std::function<bool(const Node&)>& wanted) { return topmost(screen(), wanted); }
    /// The topmost node of `nodes` that a tap reaches and that is wanted.
    static std::optional<Node> topmost(const std::vector<Node>& nodes, const std::function<bool(const Node&)>& wanted)
    {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (node->reachable() && wanted(*node)) {
                return *node;
            }
        }
        return std::nullopt;
    }
    static std::optional<Node> named(const std::vector<Node>& nodes, std::string_view name)
    {
        return topmost(nodes, [name](const Node& node) { return node.name == name; });
    }
    /// Every reachable node of that class, in drawing order.
    std::vector<Node> reachable(std::string_view className)
    {
        std::vector<Node> found;
        for (Node& node : screen()) {
            if (node.reachable() && node.className == className) {
                found.push_back(std::move(node));
            }
        }
        return found;
    }
    bool shows(std::string_view name) { return find(name).has_value(); }
    /// The text shown by the topmost visible node of that name, whether or not it takes taps.
    std::optional<std::string> textOf(std::string_view name)
    {
        const auto nodes = screen();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (node->name == name) {
                return node->text;
            }
        }
        return std::nullopt;
    }

    /// Plays on until something of that name can be tapped, for at most `seconds`.
    bool waitFor(std::string_view name, double seconds)
    {
        for (double waited = 0; waited <= seconds; waited += LOOK_EVERY) {
            if (shows(name)) {
                return true;
            }
            wait(LOOK_EVERY);
        }
        return false;
    }
    void tap(const Node& node) { run(fmt::format("tap {} {}", node.hit->first, node.hit->second)); }
    /// Taps what shows under that name once it can be tapped; a failure when it never can.
    void tap(std::string_view name, double within = 3)
    {
        ASSERT_TRUE(waitFor(name, within)) << "\"" << name << "\" can be tapped";
        tap(*find(name));
    }

    /// What the heroine wears, as the pictures she is drawn with; empty when she is not shown.
    std::vector<std::string> heroineLook()
    {
        std::vector<std::string> look;
        int depth = -1;
        for (const Node& node : screen()) {
            if (node.className == "MainItem") {
                depth = node.depth;
            } else if (depth >= 0 && node.depth <= depth) {
                depth = -1;
            } else if (depth >= 0 && !node.symbol.empty()) {
                look.push_back(node.symbol);
            }
        }
        return look;
    }

    /// What is alive, with the pointer resting off every button; texture bytes depend on what was drawn last.
    Json alive()
    {
        run("move 2 2");
        Json stats = run("stats");
        stats.erase("textureBytes");
        stats.erase("pooledBytes");
        stats.erase("halfSizeBytes");
        return stats;
    }

    /// Everything that has left the app so far, in every run of the bot.
    const std::vector<Json>& events()
    {
        collect();
        return events_;
    }
    /// The texts of the events of that kind, from event `from` on.
    std::vector<std::string> texts(std::string_view kind, std::size_t from = 0)
    {
        std::vector<std::string> found;
        const auto& all = events();
        for (std::size_t index = from; index < all.size(); ++index) {
            if (all[index].value("kind", "") == kind) {
                found.push_back(all[index].value("text", ""));
            }
        }
        return found;
    }
    std::vector<std::string> states(std::size_t from = 0) { return texts("state", from); }
    std::vector<std::string> errors() { return texts("error"); }
    /// The number of events so far: a mark from which a later look counts.
    std::size_t mark() { return events().size(); }
    /// The host calls that left the app as extension calls or log lines naming `word`, from `from` on.
    std::size_t count(std::string_view word, std::size_t from = 0)
    {
        std::size_t seen = 0;
        const auto& all = events();
        for (std::size_t index = from; index < all.size(); ++index) {
            if (all[index].dump().find(word) != std::string::npos) {
                ++seen;
            }
        }
        return seen;
    }

    const std::filesystem::path& data() const { return data_; }

private:
    void collect()
    {
        if (!driver_) {
            return;
        }
        Json answer = driver_->execute("events");
        for (auto& event : answer["events"]) {
            events_.push_back(std::move(event));
        }
    }

    std::filesystem::path data_;
    std::string descriptor_;
    std::unique_ptr<drive::Driver> driver_;
    std::vector<Json> events_;
};

}  // namespace journeys
