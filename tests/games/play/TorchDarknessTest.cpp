#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "games/GameStage.h"
#include "games/fernhollow/FernhollowTables.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/Rooms.h"
#include "games/play/SpyGlassHoScenes.h"
#include "games/play/rules/TorchRules.h"
#include "runtime/render/SoftwareCompositor.h"

namespace games::testing {
namespace {

/// Fernhollow's torch rooms as the package ships them, drawn as the player sees them.
const char* const TORCH_ROOMS[] = {"2_hide", "6_hide", "9_hide"};
/// What the torch lights on screen (the mask's hole, before its soft edge), and how far its own picture reaches.
constexpr double LIT_RADIUS = 75;
constexpr double TORCH_REACH = 150;
/// Where the panel's strip begins on the screen: it is not the room.
constexpr double PANEL_TOP = 490;
/// The brightest tenth outside the light may hold the curtain's faint glow and no more, and what of the room shows
/// through it there must stay below what an eye makes out on a dark screen. Inside, the room is seen as it is.
constexpr int OUTSIDE_BRIGHTEST = 24;
constexpr int SHOW_THROUGH = 4;
constexpr int INSIDE_CHANGE = 4;

/// A torch room of the shipped Fernhollow on a stage of its own.
struct TorchRoom : GameStage {
    explicit TorchRoom(const std::string& key) : GameStage(7)
    {
        game = openGame(fernhollow::gameTable(), packagedModule("fernhollow"), [](std::string_view) {});
        game->constants.gameMode = GameMode::STORY;
        round = makeRoom(*game, fernhollowRound(), key, HoType::IMAGES, roadOf(*game, fernhollowRound()));
        if (round) {
            game->root().addChild(round);
        }
    }
    ~TorchRoom()
    {
        if (round) {
            round->destroy();
        }
    }

    SpyGlassHoScenes& torch() { return dynamic_cast<SpyGlassHoScenes&>(*round); }

    /// Zooms the room to `zoom` with the view centred on `at` as far as the room allows, and puts the torch and its
    /// mask there, as the zoom and the torch leave them.
    void light(runtime::Point at, double zoom)
    {
        const auto within = [](double value, double least) { return std::clamp(value, least, 0.0); };
        round->setScale(zoom);
        round->setPosition(within(512 - zoom * at.x, 1024 * (1 - zoom)), within(300 - zoom * at.y, 600 * (1 - zoom)));
        for (runtime::DisplayObject* part : {torch().luneta(), torch().maska()}) {
            part->setScale(zoom == 1 ? 1 : TORCH_ZOOMED_SCALE);
            part->setPosition(at.x, at.y);
        }
    }

    /// Draws the stage with the room's own pictures or its curtain and torch, or both, shown.
    runtime::Image draw(bool room, bool curtain, const std::string& file = "")
    {
        SpyGlassHoScenes& lit = torch();
        for (const auto& child : round->children()) {
            const bool torchPart = child.get() == lit.luneta() || child.get() == lit.zaslona();
            if (child.get() != lit.maska()) {
                child->setVisible(torchPart ? curtain : room);
            }
        }
        if (!file.empty()) {
            return shot(file);
        }
        runtime::SoftwareCompositor compositor;
        stage->renderWhole(compositor);
        return compositor.readPixels();
    }

    std::unique_ptr<Game> game;
    runtime::Ref<BaseHO> round;
};

int brightness(const runtime::Rgba& pixel)
{
    return std::max({pixel.r, pixel.g, pixel.b});
}

/// The value that the brightest tenth of `values` reach.
int brightestTenth(std::vector<int> values)
{
    if (values.empty()) {
        return 0;
    }
    const auto tenth = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 9 / 10);
    std::nth_element(values.begin(), tenth, values.end());
    return *tenth;
}

/// The brightest tenth of what is seen outside the light, of what of the room shows through there, and of how
/// far the room inside the light differs from the bare room.
struct Figures {
    int outside = 0;
    int showThrough = 0;
    int insideChange = 0;
};

/// Measures what the player sees (`seen`) against the room's curtain alone and the bare room, with the light's
/// centre at `centre` on screen.
Figures measure(const runtime::Image& seen, const runtime::Image& curtainAlone, const runtime::Image& bare,
                runtime::Point centre)
{
    std::vector<int> outside, through, change;
    for (int y = 0; y < std::min<int>(seen.height(), PANEL_TOP); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
            const int shown = brightness(seen.at(x, y));
            if (distance < LIT_RADIUS) {
                change.push_back(std::abs(shown - brightness(bare.at(x, y))));
            } else if (distance > TORCH_REACH) {
                outside.push_back(shown);
                through.push_back(std::abs(shown - brightness(curtainAlone.at(x, y))));
            }
        }
    }
    return {brightestTenth(outside), brightestTenth(through), brightestTenth(change)};
}

// The curtain and the torch are drawn at 0.8 opacity, and a room of lit windows and bright items under a single
// layer of it reads clearly; drawn where the torch is at rest, at the middle and near each corner, at both zooms.
TEST(TorchDarkness, OutsideTheLightTheRoomCannotBeMadeOutWhereverTheTorchIsAtBothZooms)
{
    struct Place {
        const char* name;
        runtime::Point at;
        bool kept;  // whether its shot is left to look at
    };
    const Place places[] = {{"centre", {512, 300}, true},
                            {"top-left", {110, 110}, false},
                            {"top-right", {914, 110}, true},
                            {"bottom-left", {110, 400}, false},
                            {"bottom-right", {914, 400}, false}};
    for (const char* key : TORCH_ROOMS) {
        TorchRoom room(key);
        ASSERT_TRUE(room.round) << key;
        ASSERT_TRUE(room.torch().luneta()) << key;
        for (const double zoom : {1.0, 2.0}) {
            for (const Place& place : places) {
                const std::string label = fmt::format("{} zoom {} {}", key, zoom, place.name);
                SCOPED_TRACE(label);
                room.light(place.at, zoom);
                const runtime::Image seen = room.draw(
                    true, true,
                    place.kept ? fmt::format("screenshots/torch/{}-zoom{}-{}.png", key, zoom, place.name) : "");
                const runtime::Image curtain = room.draw(false, true);
                const runtime::Image bare = room.draw(true, false);
                const runtime::Point centre = room.torch().luneta()->localToGlobal({0, 0});
                const Figures figures = measure(seen, curtain, bare, centre);
                EXPECT_LE(figures.outside, OUTSIDE_BRIGHTEST);
                EXPECT_LE(figures.showThrough, SHOW_THROUGH);
                EXPECT_LE(figures.insideChange, INSIDE_CHANGE);
            }
        }
    }
}

}  // namespace
}  // namespace games::testing
