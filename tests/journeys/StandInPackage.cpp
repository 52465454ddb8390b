/*
 * Assembles a temporary package folder out of links to the built package, with one module
 * rewritten to hold the rooms it lacks. The constructor points GLIMMER_PACKAGE at that folder and
 * the destructor puts the earlier value back, so an instance must exist before the app that is to
 * use it starts. The variable belongs to the whole process, so nested instances have to end in
 * reverse order.
 */
#include "StandInPackage.h"

#include <cstdlib>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "PlayerBot.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/storage/FileIo.h"

namespace journeys {

StandInPackage::StandInPackage(std::string_view module, const std::vector<std::string_view>& rooms,
                               const PlainRoom& plainRoom)
    // One folder for each run, so that runs of two builds side by side keep out of each other's way.
    : folder_(std::filesystem::temp_directory_path() / fmt::format("glimmer-{}-package-{}", module, getpid()))
{
    const std::string file = std::string(module) + ".ghm";
    // Link targets must be absolute: a relative one would be resolved from the folder that holds
    // the link.
    const std::filesystem::path built = std::filesystem::absolute(packageFolder());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        if (entry.path().filename() != file) {
            std::filesystem::create_symlink(entry.path(), folder_ / entry.path().filename());
        }
    }
    auto packaged = runtime::ModuleFile::open(built / file);
    EXPECT_TRUE(packaged.ok()) << packaged.error();
    runtime::ModuleContent content;
    for (const std::string& path : packaged->files()) {
        const auto bytes = packaged->read(path);
        content[path] = std::string(bytes->begin(), bytes->end());
    }
    for (const std::string_view key : rooms) {
        if (!packaged->contains(fmt::format("layouts/rooms/{}.xml", key))) {
            plainRoom(content, key);
        }
    }
    EXPECT_TRUE(runtime::writeFileAtomically(folder_ / file, runtime::zipOf(content)).ok());
    // Copied before setenv, which may invalidate the pointer that getenv returned. An unset
    // variable leaves the optional empty, so the destructor can tell it from one set to nothing.
    if (const char* set = std::getenv("GLIMMER_PACKAGE")) {
        before_ = set;
    }
    setenv("GLIMMER_PACKAGE", folder_.c_str(), 1);
}

StandInPackage::~StandInPackage()
{
    if (before_) {
        setenv("GLIMMER_PACKAGE", before_->c_str(), 1);
    } else {
        unsetenv("GLIMMER_PACKAGE");
    }
    std::filesystem::remove_all(folder_);
}

std::string StandInPackage::png(int width, int height, runtime::Rgba fill)
{
    const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
    return std::string(bytes.begin(), bytes.end());
}

runtime::Rgba StandInPackage::colour(std::size_t index, std::uint8_t low)
{
    // With `low` 40 the span is 210, so index 4 gives 42, 218 and 164. `low` has to stay under
    // 250, or the remainder has no valid span.
    const auto span = static_cast<std::size_t>(250 - low);
    return {static_cast<std::uint8_t>(low + (index * 53) % span), static_cast<std::uint8_t>(low + (index * 97) % span),
            static_cast<std::uint8_t>(low + (index * 31) % span), 255};
}

}  // namespace journeys
