#pragma once
/// The package for Briarstone's journeys: where the town's module does not draw a room yet, a plain one with a
/// background and thirty coloured items, each with its panel picture, so that every slot of the map and every
/// memory board can be played through.

#include "StandInPackage.h"

namespace journeys {

class TownPackage : public StandInPackage {
public:
    TownPackage();
};

}  // namespace journeys
