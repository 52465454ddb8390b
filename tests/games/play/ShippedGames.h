#pragma once
/// The three games' packaged modules as the content checks open them, with what each game's rounds ask of
/// its rooms.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/play/RoundTable.h"
#include "runtime/modules/ModuleFile.h"

namespace games::testing {

struct Shipped {
    std::string game;
    const RoundTable* table;
    /// Where the panel's frame begins on the stage: a choosable item must lie wholly above it.
    double panelTop;
};

std::span<const Shipped> shippedGames();

/// The game's module as the package ships it, with what opening it told; a failure when it does not open.
std::optional<runtime::ModuleFile> openShipped(const std::string& game, std::vector<std::string>& told);

/// The room's number, which its decoration symbols carry: "6" of "6_2".
std::string roomNumber(std::string_view layoutKey);

}  // namespace games::testing
