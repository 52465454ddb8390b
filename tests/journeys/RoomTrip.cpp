#include "RoomTrip.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "BotPlays.h"
#include "RoomPlayer.h"
#include "SavedProgress.h"
#include "games/play/RoomCatalogue.h"

namespace journeys {

/// How a player of each game reaches its arcade map and its story from the menu, and leaves a room's end screen.
struct GameRoads {
    std::string game;
    const games::GameTable* table;
    std::vector<std::string> toArcade;
    std::vector<std::string> toStory;
    /// The end screen's button back to the map; none where the map comes back by itself.
    std::string arcadeEnd;
    std::string storyEnd;
    /// The story goes on at its saved step as it opens; otherwise its map offers every step.
    bool storyGoesOn = false;
};

namespace {

const GameRoads& roadsOf(const std::string& game)
{
    static const std::vector<GameRoads> roads{
        {"ashgrove", &games::ashgrove::gameTable(), {"0", "CasualMode"}, {"0", "StoryMode"}, "", "onLevelMenu"},
        {"fernhollow",
         &games::fernhollow::gameTable(),
         {"0", "ArcadeMode"},
         {"0", "StoryMode"},
         "skip_score_btn",
         "skip_score_btn",
         true},
        {"briarstone", &games::briarstone::gameTable(), {"0", "Continue"}, {}, "onNext", ""},
    };
    return *std::find_if(roads.begin(), roads.end(), [&game](const GameRoads& road) { return road.game == game; });
}

/// Seconds within which a game's menu shows after its button in the picker, intro included.
constexpr double OPENING = 60;
constexpr double SCREEN_CHANGE = 5;
constexpr std::string_view FIRST_SLOT = "ho1";
constexpr std::string_view CONTINUE = "Continue";

/// A record in which the whole story and every map slot stand open, at casual difficulty; a story that goes on
/// from its saved step goes on from `step`.
games::GameInfo openRecord(const games::GameTable& table, std::uint32_t step)
{
    games::GameInfo record = progressAt(table, Depth::Completed);
    record.difficultLevel = games::DifficultLevel::CASUAL;
    record.currentSceneNum = step;
    return record;
}

}  // namespace

runtime::ModuleFile shippedModule(const std::string& game)
{
    auto opened = runtime::ModuleFile::open(packageFolder() / (game + ".ghm"));
    if (!opened.ok()) {
        throw std::runtime_error(opened.error());
    }
    return std::move(*opened);
}

RoomTrip::RoomTrip(const std::string& game)
    : roads_(roadsOf(game)), module_(shippedModule(game)), bot_("every-room-" + game)
{
}

std::optional<std::string> RoomTrip::play(const RoomCase& room)
{
    const std::size_t from = bot_.mark();
    const bool goesOn = room.road == Road::Story && roads_.storyGoesOn;
    if (!onMap_ || road_ != room.road || goesOn) {
        if (auto why = open(room)) {
            return why;
        }
    }
    onMap_ = false;
    if (!goesOn) {
        if (auto why = enter(room)) {
            return why;
        }
    }
    const games::RoundTable& table = roundOf(room.game);
    const RoomItems items = RoomItems::read(module_, table, *games::findRoom(table.rooms, room.room));
    const std::string end = room.road == Road::Story ? roads_.storyEnd : roads_.arcadeEnd;
    RoomPlayer player(bot_, items, room.mode, [&](const std::vector<Node>& nodes) {
        const bool shown = PlayerBot::named(nodes, end.empty() ? FIRST_SLOT : std::string_view(end)).has_value();
        const auto states = bot_.states(from);
        return shown && std::find(states.begin(), states.end(), "level_end") != states.end();
    });
    if (auto why = player.play()) {
        return why;
    }
    if (static_cast<int>(player.tapped().size()) < room.items) {
        return fmt::format("the room ended after {} finds of the {} it asks for", player.tapped().size(), room.items);
    }
    if (const auto errors = bot_.texts("error", from); !errors.empty()) {
        return "an error escaped: " + errors.front();
    }
    return leave(room, end);
}

/// Starts the game afresh on a record that opens every room, and goes to the road's map or story step.
std::optional<std::string> RoomTrip::open(const RoomCase& room)
{
    bot_.stop();
    writeProgress(bot_.data(), *roads_.table, openRecord(*roads_.table, room.scene));
    bot_.start();
    if (::testing::Test::HasFatalFailure()) {
        return "the app does not start";
    }
    bot_.tap(fmt::format("btn_loadgame_{}", roads_.game));
    for (double waited = 0; waited < OPENING && !bot_.shows("0"); waited += PlayerBot::LOOK_EVERY) {
        if (const auto page = bot_.find("onAnimBtn")) {
            bot_.tap(*page);
        }
        bot_.wait(PlayerBot::LOOK_EVERY);
    }
    for (const std::string& button : room.road == Road::Story ? roads_.toStory : roads_.toArcade) {
        if (!tapPastMessages(button)) {
            return fmt::format("\"{}\" never shows on the way to the {}", button,
                               room.road == Road::Story ? "story" : "arcade");
        }
    }
    // A saved run is gone on with, where the game asks.
    if (bot_.waitFor(CONTINUE, 1)) {
        bot_.tap(*bot_.find(CONTINUE));
    }
    road_ = room.road;
    onMap_ = true;
    return std::nullopt;
}

/// From the map into the room: a slot and the chooser's button, or the story step's button.
std::optional<std::string> RoomTrip::enter(const RoomCase& room)
{
    if (room.road == Road::Story) {
        const int step = static_cast<int>(room.scene) + 1;
        std::optional<Node> button;
        if (!waitPastMessages([&] { return (button = storyStepButton(bot_, step)).has_value(); })) {
            return fmt::format("step {} cannot be tapped on the story map", step);
        }
        bot_.tap(*button);
        return std::nullopt;
    }
    for (const std::string& button : {fmt::format("ho{}", room.scene + 1), room.button}) {
        if (!tapPastMessages(button)) {
            return fmt::format("\"{}\" cannot be tapped on the way into the room", button);
        }
    }
    return std::nullopt;
}

/// From the end screen back to the map.
std::optional<std::string> RoomTrip::leave(const RoomCase& room, const std::string& end)
{
    if (room.road == Road::Story && roads_.storyGoesOn) {
        return std::nullopt;
    }
    if (!end.empty()) {
        bot_.tap(*bot_.find(end));
    }
    const bool back = room.road == Road::Story
                          ? waitPastMessages([this] { return storyStepButton(bot_, 1).has_value(); })
                          : waitPastMessages([this] { return bot_.shows(FIRST_SLOT); });
    if (!back) {
        return "the end screen does not lead back to the map";
    }
    onMap_ = true;
    return std::nullopt;
}

/// Plays on until `shown` holds, closing the messages that the map and the menus tell on the way.
bool RoomTrip::waitPastMessages(const std::function<bool()>& shown)
{
    for (double waited = 0; waited < SCREEN_CHANGE; waited += PlayerBot::LOOK_EVERY) {
        if (shown()) {
            return true;
        }
        const auto message = bot_.findWhere(
            [](const Node& node) { return node.className == "MessageBox" || node.className == "ShortTextlMessage"; });
        if (message) {
            bot_.tap(*message);
        }
        bot_.wait(PlayerBot::LOOK_EVERY);
    }
    return false;
}
bool RoomTrip::tapPastMessages(const std::string& button)
{
    if (!waitPastMessages([&] { return bot_.shows(button); })) {
        return false;
    }
    bot_.tap(*bot_.find(button));
    return true;
}

}  // namespace journeys
