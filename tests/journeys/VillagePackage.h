#pragma once
/// The package for Fernhollow's journeys: the built package as it is, with the village's module given a plain room
/// for every room that it does not draw yet (a background and thirty-six coloured items, each with its panel
/// picture and its negative), so that every story step and every slot of the map can be played through. Rooms the
/// module has are its own. While it lives, the app that a bot starts finds its package here.

#include <filesystem>
#include <optional>
#include <string>

namespace journeys {

class VillagePackage {
public:
    VillagePackage();
    ~VillagePackage();
    VillagePackage(const VillagePackage&) = delete;
    VillagePackage& operator=(const VillagePackage&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> before_;
};

}  // namespace journeys
