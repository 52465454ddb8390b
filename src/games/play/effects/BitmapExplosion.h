#pragma once
/// A picture falling apart into square tiles that fly outwards, fall and fade: how a found item goes. It runs
/// from the moment it is made, posts "explosionFinished" when its last tile has faded, and stops and lets its
/// tiles go when it leaves the stage (then it posts nothing).

#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/time/Random.h"
#include "runtime/time/Timers.h"

namespace games {

class BitmapExplosion : public runtime::Container {
public:
    static constexpr double DEFAULT_TILE = 10;

    BitmapExplosion(runtime::Timers& timers, runtime::Random& random, runtime::Ref<runtime::Picture> picture,
                    double tileSize = DEFAULT_TILE);

    int tilesLeft() const { return static_cast<int>(tiles_.size()); }

protected:
    void created() override;

private:
    struct Tile {
        runtime::Ref<runtime::Bitmap> bitmap;
        double vx = 0;
        double vy = 0;
        double fade = 0;
    };

    void makeTiles();
    void step();
    void onLeftStage();

    runtime::Timers& timers_;
    runtime::Random& random_;
    runtime::Ref<runtime::Picture> picture_;
    double tileSize_;
    std::vector<Tile> tiles_;
    runtime::TimerHandle ticking_;
};

}  // namespace games
