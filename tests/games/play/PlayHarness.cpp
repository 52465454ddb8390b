/*
 * Builds a content module in memory, starts rounds from it and plays them with simulated time and
 * pointer input. The panel art and layouts are the game's real files, while rooms are made up from
 * TestRoom with flat pictures at known spots, so tests can work with plain numbers. A test
 * constructs the harness, adjusts the game's constants, calls start, and then alternates input
 * with advance. Finishes and time ends are counted by listeners, and alive takes a count of
 * everything running for before and after comparisons.
 */
#include "PlayHarness.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <tuple>

#include "games/play/items/MultiItem.h"
#include "games/screens/ScreenTables.h"
#include "runtime/render/Image.h"

namespace games::testing {

namespace {

std::string readFile(const std::filesystem::path& path)
{
    // Binary mode keeps picture bytes unchanged. A file that cannot be opened gives an empty
    // string and no error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A flat picture; each kind is encoded once for all the tests.
std::string png(int width, int height, runtime::Rgba fill = {200, 150, 90, 255})
{
    static std::map<std::tuple<int, int, std::uint32_t>, std::string> made;
    // Packs the colour into one number for the key: {200, 150, 90, 255} becomes 0xC8965AFF. Width
    // and height are in the key too, so pictures of different sizes never share an entry.
    const std::uint32_t colour = (fill.r << 24U) | (fill.g << 16U) | (fill.b << 8U) | fill.a;
    auto [found, fresh] = made.try_emplace({width, height, colour});
    if (fresh) {
        const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
        found->second.assign(bytes.begin(), bytes.end());
    }
    return found->second;
}

/// The torch's mask, one pixel to a unit: wide enough to cover the room wherever the torch goes, with an opening
/// of 100 by 100 in its middle where the curtain is not drawn.
std::string maskPng()
{
    constexpr int WIDTH = 2048;
    constexpr int HEIGHT = 1200;
    constexpr int OPENING = 100;
    // The static is filled by the first call and kept for the whole run, as the mask is by far the
    // slowest picture to build pixel by pixel.
    static const std::string bytes = [] {
        runtime::Image mask(WIDTH, HEIGHT, runtime::Rgba{0, 0, 0, 255});
        // The opening takes rows 550 to 649 and, below, columns 974 to 1073, which puts it in the
        // exact middle.
        for (int y = (HEIGHT - OPENING) / 2; y < (HEIGHT + OPENING) / 2; ++y) {
            for (int x = (WIDTH - OPENING) / 2; x < (WIDTH + OPENING) / 2; ++x) {
                mask.at(x, y) = runtime::Rgba{};
            }
        }
        const auto encoded = runtime::encodePng(mask);
        return std::string(encoded.begin(), encoded.end());
    }();
    return bytes;
}

std::string placement(runtime::Point at)
{
    return fmt::format(R"(pX="{}" pY="{}" sX="1" sY="1" alpha="1" rot="0")", at.x, at.y);
}

void addRoom(runtime::ModuleContent& content, const TestRoom& room)
{
    // A key such as "2_hide" gives the number "2", and a key without an underscore is its own
    // number. Pictures go by the number and the layout by the whole key, so two rooms of one
    // number use the same picture names, and the later one overwrites the earlier.
    const std::string number = room.key.substr(0, room.key.find('_'));
    const std::string pictures = "pictures/rooms/" + number + "/";
    // The kind of entry and its placement belong together: a "g" is placed by its centre and a
    // "bd" by its top left corner. Changing one without the other would shift the decoration by
    // half its size.
    const std::string decoration = room.graphics ? "g" : "bd";
    std::string xml = "<data>\n";
    xml += fmt::format(R"(<asset type="{}" name="deco_{}_0" {}/>)", decoration, number,
                       placement(room.graphics ? runtime::Point{512, 300} : runtime::Point{0, 0}));
    content[pictures + "deco_" + number + "_0.png"] = png(2048, 1200, {60, 50, 40, 255});
    for (int i = 0; i < room.items; ++i) {
        if (i == room.overlayAfter) {
            xml += fmt::format(R"(<asset type="{}" name="deco_{}_1" {}/>)", decoration, number,
                               placement(room.graphics ? OVERLAY.center() : runtime::Point{OVERLAY.x, OVERLAY.y}));
        }
        const runtime::Point at = itemSpot(i);
        if (room.multiAt && i == *room.multiAt) {
            xml += R"(<asset type="itmulti" name="jigsaw_pieces" active="0">)";
            // The pieces step away from the item's spot by 40 and 16, so the first lies on the
            // spot itself and the third 80 to the right and 32 down.
            for (int k = 1; k <= 3; ++k) {
                const std::string piece = fmt::format("jigsaw_pieces_{}_item_{}", k, number);
                xml += fmt::format(R"(<multi type="it" name="{}" {}/>)", piece,
                                   placement({at.x + (k - 1) * 40.0, at.y + (k - 1) * 16.0}));
                content[pictures + piece + ".png"] = png(40, 40);
            }
            xml += "</asset>";
            // The three pieces have one panel picture between them, under the item's own name.
            content[pictures + "jigsaw_pieces_hud.png"] = png(80, 60);
            continue;
        }
        const std::string symbol = fmt::format("thing{}_item_{}", i, number);
        // A room without words leaves the attribute out altogether, which is different from an
        // empty word.
        const std::string word = room.words ? fmt::format(R"( item_name="Thing {}")", i) : "";
        xml += fmt::format(R"(<asset type="it" name="{}"{} active="0" {}/>)", symbol, word, placement(at));
        content[pictures + symbol + ".png"] = png(60, 60);
        // Every other item has a panel picture, every third a negative one: the others fall back to their own.
        if (i % 2 == 0) {
            content[pictures + symbol + "_hud.png"] = png(100, 70);
        }
        if (i % 3 == 0) {
            content[pictures + symbol + "_neg.png"] = png(100, 70);
            content[pictures + symbol + "_hud_neg.png"] = png(100, 70);
        }
    }
    // The loop never reaches an overlayAfter at or beyond the item count, so the overlay is added
    // here. For counts from zero up the layout thus gets exactly one overlay.
    if (room.overlayAfter >= room.items) {
        xml += fmt::format(R"(<asset type="{}" name="deco_{}_1" {}/>)", decoration, number,
                           placement(room.graphics ? OVERLAY.center() : runtime::Point{OVERLAY.x, OVERLAY.y}));
    }
    content[pictures + "deco_" + number + "_1.png"] = png(1000, 520, {90, 70, 50, 255});
    for (int k = 1; k <= room.gems; ++k) {
        const std::string gem = fmt::format("gem_{}_{}", number, k);
        xml += fmt::format(R"(<asset type="gem" name="{}" {}/>)", gem, placement({880.0 + 40 * k, 420}));
        content[pictures + gem + ".png"] = png(40, 40, {220, 30, 60, 255});
    }
    for (int k = 1; k <= room.decoys; ++k) {
        const std::string decoy = fmt::format("paj_{}_{}", k, number);
        xml += fmt::format(R"(<asset type="trash" name="{}" {}/>)", decoy, placement({760.0 + 50 * k, 460}));
        content[pictures + decoy + ".png"] = png(60, 60, {200, 200, 200, 128});
    }
    xml += "</data>\n";
    content["layouts/rooms/" + room.key + ".xml"] = xml;
    // These symbols give both decorations a centred origin, matching the centre placement written
    // above.
    if (room.graphics) {
        content["symbols/rooms/" + number + ".xml"] =
            fmt::format(R"(<symbols><picture name="deco_{0}_0" origin="center"/><picture name="deco_{0}_1" )"
                        R"(origin="center"/></symbols>)",
                        number);
    }
}

}  // namespace

runtime::Point itemSpot(int index)
{
    // Ten items to a row, 98 apart, with rows 110 apart. Index 23 is column 3 of row 2: x = 30 + 3
    // * 98 = 324 and y = 40 + 2 * 110 = 260.
    return {30.0 + (index % 10) * 98, 40.0 + (index / 10) * 110};
}

runtime::ModuleContent playModule(const std::string& game, const std::vector<TestRoom>& rooms)
{
    runtime::ModuleContent content{{"manifest.xml", runtime::manifestXml()}};
    const std::filesystem::path root = std::filesystem::path(GLIMMER_CONTENT) / "modules" / game;
    for (const char* folder : {"layouts/play", "pictures/play"}) {
        // Takes the files of this folder alone and not of folders below it. A missing folder
        // throws here, so a wrong content path is noticed at once.
        for (const auto& file : std::filesystem::directory_iterator(root / folder)) {
            content[std::string(folder) + "/" + file.path().filename().string()] = readFile(file.path());
        }
    }
    content["symbols/play.xml"] = readFile(root / "symbols" / "play.xml");
    for (const TestRoom& room : rooms) {
        addRoom(content, room);
    }
    // The torch's pictures go into the module of each game, whether or not its rounds have a
    // torch.
    content["pictures/rooms/torch/zaslona_pochodnia@1x.png"] = png(1200, 700, {10, 20, 30, 255});
    content["pictures/rooms/torch/maska@1x.png"] = maskPng();
    content["pictures/rooms/torch/small_pochodnia.png"] = png(120, 120, {250, 220, 120, 90});
    content["symbols/rooms/torch.xml"] = R"(<symbols><picture name="zaslona_pochodnia" origin="center"/>)"
                                         R"(<picture name="maska" origin="center"/>)"
                                         R"(<picture name="small_pochodnia" origin="center"/></symbols>)";
    return content;
}

PlayHarness::PlayHarness(const std::string& gameName, const RoundTable& roundTable, const std::vector<TestRoom>& rooms)
    : GameHarness(smallTable(), playModule(gameName, rooms)), table(roundTable)
{
    // Any name other than the first two gets briarstone's screens, so a further game needs its own
    // branch here.
    const ScreensTable& screensTable = gameName == "ashgrove"     ? ashgroveScreens()
                                       : gameName == "fernhollow" ? fernhollowScreens()
                                                                  : briarstoneScreens();
    screens = std::make_unique<ScreenSet>(*this->game, screensTable);
    this->game->bus().listen(CustomEvents::SCENE_FINISHED, nullptr, [this] { ++finishes_; });
    this->game->bus().listen(CustomEvents::TIME_END, nullptr, [this] { ++timeEnds_; });
}

runtime::Ref<BaseHO> PlayHarness::start(std::string_view key, HoType mode, GameMode road, DifficultLevel difficulty)
{
    Constants& constants = game->constants;
    // Mode, road and difficulty are written into the game before roadOf and makeRoom receive it,
    // so both find them in place. The difficulty is kept in two spots, and both must agree.
    constants.gameMode = road;
    constants.HO_TYPE = mode;
    game->gameInfo.difficultLevel = difficulty;
    constants.difficultLevel = difficulty;
    RoundRoad lent = roadOf(*game, table);
    if (lendScreens) {
        lent.screens = screens.get();
    }
    round = makeRoom(*game, table, key, mode, lent);
    // makeRoom may give no round. Nothing is added to the stage then, and the caller sees it by
    // the null return, which is why tests assert on start.
    if (round) {
        // Some games tell the finish on the round itself and not on the bus. Listening there as
        // well makes finishes() work for both kinds.
        if (table.finishedOn == EventPlace::Own) {
            round->listen(CustomEvents::SCENE_FINISHED, nullptr, [this] { ++finishes_; });
        }
        game->root().addChild(round);
    }
    return round;
}

void PlayHarness::advance(double ms)
{
    const double until = scheduler.nowMs() + ms;
    while (scheduler.nowMs() < until) {
        // Steps are at most one frame long and the last is cut to fit, so the clock stops at the
        // asked time. One big step would give the stage a single enterFrame, and whatever moves by
        // frames would fall behind the timers.
        GameHarness::advance(std::min(until - scheduler.nowMs(), FRAME_MS));
        stage->enterFrame(scheduler.nowMs());
    }
}

void PlayHarness::drag(runtime::Point from, runtime::Point to)
{
    constexpr int STEPS = 10;
    // The whole drag happens at one moment, so nothing animates during it and a test advances time
    // afterwards if it needs to.
    const double now = scheduler.nowMs();
    stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, from.x, from.y}, now);
    for (int step = 1; step <= STEPS; ++step) {
        // Ten even steps: from {800, 300} to {700, 250} each move goes by -10 and -5, and the
        // tenth falls on the end point.
        const runtime::Point at = from + (to - from) * (static_cast<double>(step) / STEPS);
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Move, at.x, at.y}, now);
    }
    stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, to.x, to.y}, now);
}

std::vector<HoItem*> PlayHarness::liveItems() const
{
    std::vector<HoItem*> live;
    if (!round) {
        return live;
    }
    const std::vector<FindEntry*> chosen = round->hoItemArr();
    // In memory rounds all the chosen entries can be found at once. In other modes just the first
    // LIVE_ENTRIES are live, and the rest wait their turn.
    const std::size_t liveCount = round->mode() == HoType::MEMORY ? chosen.size() : LIVE_ENTRIES;
    for (std::size_t position = 0; position < chosen.size() && position < liveCount; ++position) {
        // Entries without an item are left out, so the list can be shorter than the live count.
        // The pointers own nothing, and the list is a snapshot that does not follow later finds.
        if (HoItem* item = chosen[position]->getItem()) {
            live.push_back(item);
        }
    }
    return live;
}

bool PlayHarness::stillToFind()
{
    const std::size_t left = round ? round->hoItemArr().size() : 0;
    // Meant as the condition of a play loop, with one call for each pass. A zero in leftBefore_
    // marks a fresh loop: the first call with 12 entries left sets no stall, and a second call
    // that still sees 12 counts as the first stalled pass.
    if (left == 0 || leftBefore_ == 0 || left < leftBefore_) {
        stalled_ = 0;
    } else if (++stalled_ >= STALLED_PASSES) {
        std::string live;
        for (HoItem* item : liveItems()) {
            live += " " + item->name();
        }
        // Fails the test and ends the loop in place of running forever, and names the live items
        // to show what could not be found.
        ADD_FAILURE() << "nothing was found in " << STALLED_PASSES << " passes: " << left
                      << " entries left, live:" << live;
        stalled_ = 0;
        // Back to the fresh state, so a later loop in the same test starts its own count.
        leftBefore_ = 0;
        return false;
    }
    leftBefore_ = left;
    return left > 0;
}

PlayHarness::Alive PlayHarness::alive() const
{
    // The values are given by position and must follow the order of the fields in Alive. Several
    // are plain counts, so a swap could go unnoticed by the compiler.
    return {scheduler.liveTimers(),         scheduler.liveTweens(), game->bus().listenerCount(),
            game->ticker().listenerCount(), stage->listenerCount(), stage->stats().nodes};
}

// With this operator a failed comparison prints the counts by name, which tells what kind of thing
// was left behind.
std::ostream& operator<<(std::ostream& out, const PlayHarness::Alive& alive)
{
    return out << "timers " << alive.timers << ", tweens " << alive.tweens << ", bus " << alive.busListeners
               << ", ticker " << alive.tickerListeners << ", stage " << alive.stageListeners << ", nodes "
               << alive.nodes;
}

}  // namespace games::testing
