#pragma once
/// A copy of the built package in which one game's module is given a plain room for every room it does not draw
/// yet, so that a journey can play every slot of the game through; rooms the module has are its own. While it
/// lives, the app that a bot starts finds its package here.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/modules/TestModule.h"
#include "runtime/render/Image.h"

namespace journeys {

class StandInPackage {
public:
    /// Adds the layout and pictures of the plain room `key` to a module's files.
    using PlainRoom = std::function<void(runtime::ModuleContent& content, std::string_view key)>;

    /// `module` is the module's file name without its ending, `rooms` the keys of every room it should hold.
    StandInPackage(std::string_view module, const std::vector<std::string_view>& rooms, const PlainRoom& plainRoom);
    ~StandInPackage();
    StandInPackage(const StandInPackage&) = delete;
    StandInPackage& operator=(const StandInPackage&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    /// A picture of one colour, as a module's PNG file.
    static std::string png(int width, int height, runtime::Rgba fill);
    /// The `index`-th of a run of colours that a screenshot tells apart, each channel between `low` and 250.
    static runtime::Rgba colour(std::size_t index, std::uint8_t low);

private:
    std::filesystem::path folder_;
    std::optional<std::string> before_;
};

}  // namespace journeys
