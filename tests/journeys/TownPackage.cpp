#include "TownPackage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "PlayerBot.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/TestModule.h"
#include "runtime/render/Image.h"
#include "runtime/storage/FileIo.h"

namespace journeys {
namespace {

constexpr int ROOMS = 14;
constexpr int ITEMS = 30;
constexpr std::string_view PLAIN = R"(sX="1" sY="1" alpha="1" rot="0")";

std::string png(int width, int height, runtime::Rgba fill)
{
    const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
    return std::string(bytes.begin(), bytes.end());
}

/// Items in a grid above the panel, each of its own colour, so that a screenshot tells them apart.
void addPlainRoom(runtime::ModuleContent& content, const std::string& key)
{
    const std::string pictures = "pictures/rooms/" + key + "/";
    std::string xml = fmt::format(R"(<data><asset type="bd" name="deco_{}_0" pX="0" pY="0" {}/>)", key, PLAIN);
    content[pictures + "deco_" + key + "_0.png"] = png(2048, 1200, {150, 120, 80, 255});
    for (int i = 0; i < ITEMS; ++i) {
        const std::string symbol = fmt::format("thing{}_item_{}", i, key);
        xml += fmt::format(R"(<asset type="it" name="{}" item_name="thing {}" active="0" pX="{}" pY="{}" {}/>)", symbol,
                           i, 40 + (i % 10) * 95, 40 + (i / 10) * 120, PLAIN);
        const runtime::Rgba colour{static_cast<std::uint8_t>(40 + (i * 53) % 200),
                                   static_cast<std::uint8_t>(40 + (i * 97) % 200),
                                   static_cast<std::uint8_t>(40 + (i * 31) % 200), 255};
        content[pictures + symbol + ".png"] = png(120, 120, colour);
        content[pictures + symbol + "_hud.png"] = png(120, 90, colour);
    }
    content["layouts/rooms/" + key + ".xml"] = xml + "</data>";
}

}  // namespace

TownPackage::TownPackage()
    : folder_(std::filesystem::temp_directory_path() / fmt::format("glimmer-town-package-{}", getpid()))
{
    const std::filesystem::path built = std::filesystem::absolute(packageFolder());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        if (entry.path().filename() != "briarstone.ghm") {
            std::filesystem::create_symlink(entry.path(), folder_ / entry.path().filename());
        }
    }
    auto packaged = runtime::ModuleFile::open(built / "briarstone.ghm");
    EXPECT_TRUE(packaged.ok()) << packaged.error();
    runtime::ModuleContent content;
    for (const std::string& path : packaged->files()) {
        const auto bytes = packaged->read(path);
        content[path] = std::string(bytes->begin(), bytes->end());
    }
    for (int room = 1; room <= ROOMS; ++room) {
        const std::string key = std::to_string(room);
        if (!packaged->contains("layouts/rooms/" + key + ".xml")) {
            addPlainRoom(content, key);
        }
    }
    EXPECT_TRUE(runtime::writeFileAtomically(folder_ / "briarstone.ghm", runtime::zipOf(content)).ok());
    if (const char* set = std::getenv("GLIMMER_PACKAGE")) {
        before_ = set;
    }
    setenv("GLIMMER_PACKAGE", folder_.c_str(), 1);
}

TownPackage::~TownPackage()
{
    if (before_) {
        setenv("GLIMMER_PACKAGE", before_->c_str(), 1);
    } else {
        unsetenv("GLIMMER_PACKAGE");
    }
    std::filesystem::remove_all(folder_);
}

}  // namespace journeys
