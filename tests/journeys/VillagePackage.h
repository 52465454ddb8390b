#pragma once
/// The package for Fernhollow's journeys: where the village's module does not draw a room yet, a plain one with a
/// background and thirty-six coloured items, each with its panel picture and its negative, so that every story step
/// and every slot of the map can be played through.

#include "StandInPackage.h"

namespace journeys {

class VillagePackage : public StandInPackage {
public:
    VillagePackage();
};

}  // namespace journeys
