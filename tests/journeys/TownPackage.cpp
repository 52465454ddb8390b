/*
 * Supplies the plain rooms for the "briarstone" module: a layout in XML and the pictures it names,
 * added to the module's files under the room's key. The base constructor calls the room maker for
 * those of the fourteen keys that have no layout yet.
 */
#include "TownPackage.h"

#include <fmt/format.h>

namespace journeys {
namespace {

constexpr int ITEMS = 30;
constexpr std::string_view PLAIN = R"(sX="1" sY="1" alpha="1" rot="0")";

/// Items in a grid above the panel, each of its own colour, so that a screenshot tells them apart.
void addPlainRoom(runtime::ModuleContent& content, std::string_view key)
{
    const std::string pictures = fmt::format("pictures/rooms/{}/", key);
    std::string xml = fmt::format(R"(<data><asset type="bd" name="deco_{}_0" pX="0" pY="0" {}/>)", key, PLAIN);
    content[pictures + fmt::format("deco_{}_0.png", key)] = StandInPackage::png(2048, 1200, {150, 120, 80, 255});
    for (int i = 0; i < ITEMS; ++i) {
        // The symbol joins a layout entry to its pictures, so both must be built from it: item 12
        // of room 3 is "thing12_item_3", with a "_hud" picture beside it.
        const std::string symbol = fmt::format("thing{}_item_{}", i, key);
        // Ten items to a row, 95 apart across and 120 down: item 12 lies at 230, 160 and the last,
        // item 29, at 895, 280.
        xml += fmt::format(R"(<asset type="it" name="{}" item_name="thing {}" active="0" pX="{}" pY="{}" {}/>)", symbol,
                           i, 40 + (i % 10) * 95, 40 + (i / 10) * 120, PLAIN);
        const auto colour = StandInPackage::colour(static_cast<std::size_t>(i), 40);
        content[pictures + symbol + ".png"] = StandInPackage::png(120, 120, colour);
        content[pictures + symbol + "_hud.png"] = StandInPackage::png(120, 90, colour);
    }
    content[fmt::format("layouts/rooms/{}.xml", key)] = xml + "</data>";
}

}  // namespace

TownPackage::TownPackage()
    : StandInPackage("briarstone", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"},
                     addPlainRoom)
{
}

}  // namespace journeys
