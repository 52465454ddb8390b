/*
 * Rebuilds the packaged game with plain generated rooms and drives it for tests. townModule copies
 * the packaged files except the room layouts and pictures, addRoom writes those afresh, and the
 * Town constructor loads the result through makeEntry. After that the tests act by taps, by words
 * on the bus or by host messages on the bridge, and ask controller() what is current.
 */
#include "TownHarness.h"

#include <fmt/format.h>

#include "games/briarstone/BriarstoneEntry.h"
#include "games/flow/ControllerManager.h"
#include "runtime/modules/TestModule.h"
#include "runtime/render/Image.h"

namespace games::briarstone::testing {
namespace {

// Joined to each generated asset, because the list's check reports a placed asset lacking sY or
// alpha as invisible.
constexpr std::string_view PLAIN = R"(sX="1" sY="1" alpha="1" rot="0")";

std::string png(int width, int height, runtime::Rgba fill)
{
    const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
    return std::string(bytes.begin(), bytes.end());
}

/// Room `key`: a background, and `items` items in a grid above the panel, each with its panel picture.
void addRoom(runtime::ModuleContent& content, const std::string& key, int items)
{
    const std::string pictures = "pictures/rooms/" + key + "/";
    std::string xml = fmt::format(R"(<data><asset type="bd" name="deco_{}_0" pX="0" pY="0" {}/>)", key, PLAIN);
    content[pictures + "deco_" + key + "_0.png"] = png(2048, 1200, {120, 90, 60, 255});
    const std::string item = png(60, 60, {230, 200, 80, 255});
    const std::string hud = png(100, 70, {230, 200, 80, 255});
    // Ten items to a row: item 29 stands at x 40 + 9 * 95 = 895, y 40 + 2 * 120 = 280.
    for (int i = 0; i < items; ++i) {
        const std::string symbol = fmt::format("thing{}_item_{}", i, key);
        xml += fmt::format(R"(<asset type="it" name="{}" item_name="thing {}" active="0" pX="{}" pY="{}" {}/>)", symbol,
                           i, 40 + (i % 10) * 95, 40 + (i / 10) * 120, PLAIN);
        content[pictures + symbol + ".png"] = item;
        content[pictures + symbol + "_hud.png"] = hud;
    }
    content["layouts/rooms/" + key + ".xml"] = xml + "</data>";
}

}  // namespace

std::shared_ptr<const runtime::ModuleFile> townModule(int roomItems)
{
    const auto packaged = games::testing::packagedModule("briarstone");
    runtime::ModuleContent content;
    for (const std::string& path : packaged->files()) {
        if (path.starts_with("layouts/rooms/") || path.starts_with("pictures/rooms/")) {
            continue;
        }
        const auto bytes = packaged->read(path);
        content[path] = std::string(bytes->begin(), bytes->end());
    }
    for (int room = 1; room <= 14; ++room) {
        addRoom(content, std::to_string(room), roomItems);
    }
    return games::testing::moduleOf(content, "briarstone");
}

std::shared_ptr<const runtime::ModuleFile> townModule()
{
    // Built on the first call and then shared by later ones in the process, which spares encoding
    // the room pictures for each test.
    static const std::shared_ptr<const runtime::ModuleFile> module = townModule(ROOM_ITEMS);
    return module;
}

Town::Town(std::shared_ptr<const runtime::ModuleFile> module) : LoadedGame(Frames{.enterFrame = true})
{
    load(module ? std::move(module) : townModule(), makeEntry);
}

Town::~Town()
{
    // Runs before the LoadedGame part is destroyed, so the root leaves its parent while the rest
    // still stands.
    loaded.root->removeFromParent();
}

BaseController* Town::controller() const
{
    return main().flow().controllers()->currentController();
}

bool Town::tap(std::string_view name)
{
    runtime::DisplayObject* target = reachable(name);
    // A miss returns before any time passes; only a tap that was made moves the clock on.
    if (!target) {
        return false;
    }
    LoadedGame::tap(*target);
    advance(TAP_GAP_MS);
    return true;
}

void Town::post(std::string_view word)
{
    game().bus().post(word);
}

void Town::hostPause()
{
    loaded.bridge->onContainerMessage(bridge::Messages::GAME_PAUSING, {});
}

void Town::hostResume()
{
    loaded.bridge->onContainerMessage(bridge::Messages::GAME_RESUMED, {});
}

}  // namespace games::briarstone::testing
