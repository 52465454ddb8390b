#include "VillagePackage.h"

#include <array>

#include <fmt/format.h>

namespace journeys {
namespace {

/// The words the items go by: as many as the word rounds' range of the layout needs.
constexpr std::array<std::string_view, 36> WORDS{
    "amber",   "basket",  "candle", "dagger", "feather", "goblet", "harp",  "inkwell", "jar",
    "kettle",  "lantern", "mirror", "needle", "oar",     "pipe",   "quill", "ribbon",  "saddle",
    "thimble", "urn",     "vase",   "wand",   "yarn",    "anchor", "bell",  "comb",    "drum",
    "egg",     "fan",     "glove",  "hammer", "icon",    "jug",    "key",   "ladle",   "mask"};
constexpr std::string_view PLAIN = R"(sX="1" sY="1" alpha="1" rot="0")";
constexpr int COLUMNS = 9;

/// Items in a grid above the panel, each of its own colour, so that a screenshot tells them apart.
void addPlainRoom(runtime::ModuleContent& content, std::string_view key)
{
    const std::string pictures = fmt::format("pictures/rooms/{}/", key);
    std::string xml = fmt::format(R"(<data><asset type="bd" name="deco_{}_0" pX="0" pY="0" {}/>)", key, PLAIN);
    content[pictures + fmt::format("deco_{}_0.png", key)] = StandInPackage::png(2048, 1200, {40, 60, 80, 255});
    for (std::size_t i = 0; i < WORDS.size(); ++i) {
        const std::string symbol = fmt::format("{}_item_{}", WORDS[i], key);
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        xml += fmt::format(R"(<asset type="it" name="{}" active="0" pX="{}" pY="{}" {}/>)", symbol, 60 + column * 105,
                           50 + row * 105, PLAIN);
        const auto colour = StandInPackage::colour(i, 60);
        const runtime::Rgba negative{static_cast<std::uint8_t>(255 - colour.r),
                                     static_cast<std::uint8_t>(255 - colour.g),
                                     static_cast<std::uint8_t>(255 - colour.b), 255};
        content[pictures + symbol + ".png"] = StandInPackage::png(120, 120, colour);
        content[pictures + symbol + "_hud.png"] = StandInPackage::png(120, 90, colour);
        content[pictures + symbol + "_hud_neg.png"] = StandInPackage::png(120, 90, negative);
    }
    content[fmt::format("layouts/rooms/{}.xml", key)] = xml + "</data>";
}

}  // namespace

/// The village's rooms and second visits; the torch-lit ones are drawn from their rooms' layouts.
VillagePackage::VillagePackage()
    : StandInPackage("fernhollow",
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "3_2", "4_2", "12_2"},
                     addPlainRoom)
{
}

}  // namespace journeys
