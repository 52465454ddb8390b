#pragma once
/// The package for Briarstone's journeys: the built package as it is, with the town's module given a plain room
/// for every room that it does not draw yet (a background and thirty coloured items, each with its panel picture),
/// so that every slot of the map and every memory board can be played through. Rooms the module has are its own.
/// While it lives, the app that a bot starts finds its package here.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace journeys {

class TownPackage {
public:
    TownPackage();
    ~TownPackage();
    TownPackage(const TownPackage&) = delete;
    TownPackage& operator=(const TownPackage&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> before_;
};

}  // namespace journeys
