#include "VillagePackage.h"

#include <array>
#include <cstdlib>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "PlayerBot.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/TestModule.h"
#include "runtime/render/Image.h"
#include "runtime/storage/FileIo.h"

namespace journeys {
namespace {

/// The village's rooms and second visits; the torch-lit ones are drawn from their rooms' layouts.
constexpr std::array<std::string_view, 17> ROOMS{"1",  "2",  "3",  "4",  "5",  "6",   "7",   "8",   "9",
                                                 "10", "11", "12", "13", "14", "3_2", "4_2", "12_2"};
/// The words the items go by: as many as the word rounds' range of the layout needs.
constexpr std::array<std::string_view, 36> WORDS{
    "amber",   "basket",  "candle", "dagger", "feather", "goblet", "harp",  "inkwell", "jar",
    "kettle",  "lantern", "mirror", "needle", "oar",     "pipe",   "quill", "ribbon",  "saddle",
    "thimble", "urn",     "vase",   "wand",   "yarn",    "anchor", "bell",  "comb",    "drum",
    "egg",     "fan",     "glove",  "hammer", "icon",    "jug",    "key",   "ladle",   "mask"};
constexpr std::string_view PLAIN = R"(sX="1" sY="1" alpha="1" rot="0")";
constexpr int COLUMNS = 9;

std::string png(int width, int height, runtime::Rgba fill)
{
    const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
    return std::string(bytes.begin(), bytes.end());
}

/// Items in a grid above the panel, each of its own colour, so that a screenshot tells them apart.
void addPlainRoom(runtime::ModuleContent& content, std::string_view key)
{
    const std::string pictures = fmt::format("pictures/rooms/{}/", key);
    std::string xml = fmt::format(R"(<data><asset type="bd" name="deco_{}_0" pX="0" pY="0" {}/>)", key, PLAIN);
    content[pictures + fmt::format("deco_{}_0.png", key)] = png(2048, 1200, {40, 60, 80, 255});
    for (std::size_t i = 0; i < WORDS.size(); ++i) {
        const std::string symbol = fmt::format("{}_item_{}", WORDS[i], key);
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        xml += fmt::format(R"(<asset type="it" name="{}" active="0" pX="{}" pY="{}" {}/>)", symbol, 60 + column * 105,
                           50 + row * 105, PLAIN);
        const runtime::Rgba colour{static_cast<std::uint8_t>(60 + (i * 53) % 190),
                                   static_cast<std::uint8_t>(60 + (i * 97) % 190),
                                   static_cast<std::uint8_t>(60 + (i * 31) % 190), 255};
        const runtime::Rgba negative{static_cast<std::uint8_t>(255 - colour.r),
                                     static_cast<std::uint8_t>(255 - colour.g),
                                     static_cast<std::uint8_t>(255 - colour.b), 255};
        content[pictures + symbol + ".png"] = png(120, 120, colour);
        content[pictures + symbol + "_hud.png"] = png(120, 90, colour);
        content[pictures + symbol + "_hud_neg.png"] = png(120, 90, negative);
    }
    content[fmt::format("layouts/rooms/{}.xml", key)] = xml + "</data>";
}

}  // namespace

VillagePackage::VillagePackage()
    // One folder for each run, so that runs of two builds side by side keep out of each other's way.
    : folder_(std::filesystem::temp_directory_path() / fmt::format("glimmer-village-package-{}", getpid()))
{
    const std::filesystem::path built = std::filesystem::absolute(packageFolder());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        if (entry.path().filename() != "fernhollow.ghm") {
            std::filesystem::create_symlink(entry.path(), folder_ / entry.path().filename());
        }
    }
    auto packaged = runtime::ModuleFile::open(built / "fernhollow.ghm");
    EXPECT_TRUE(packaged.ok()) << packaged.error();
    runtime::ModuleContent content;
    for (const std::string& path : packaged->files()) {
        const auto bytes = packaged->read(path);
        content[path] = std::string(bytes->begin(), bytes->end());
    }
    for (const std::string_view key : ROOMS) {
        if (!packaged->contains(fmt::format("layouts/rooms/{}.xml", key))) {
            addPlainRoom(content, key);
        }
    }
    EXPECT_TRUE(runtime::writeFileAtomically(folder_ / "fernhollow.ghm", runtime::zipOf(content)).ok());
    if (const char* set = std::getenv("GLIMMER_PACKAGE")) {
        before_ = set;
    }
    setenv("GLIMMER_PACKAGE", folder_.c_str(), 1);
}

VillagePackage::~VillagePackage()
{
    if (before_) {
        setenv("GLIMMER_PACKAGE", before_->c_str(), 1);
    } else {
        unsetenv("GLIMMER_PACKAGE");
    }
    std::filesystem::remove_all(folder_);
}

}  // namespace journeys
