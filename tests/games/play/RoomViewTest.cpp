/*
 * Checks pixel by pixel that what a player has to tap in the packaged rooms can be seen and
 * reached. For each layout the test works out the highest item a round can ask for, decodes the
 * overlays and decoys, and then measures the item and gem pictures against them in stage units.
 * `drawnAt` turns a placement into a positioned picture and `Drawn` answers for its pixels, while
 * `lastChoosable` and `lastPictured` set how far the item checks go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ShippedGames.h"
#include "games/play/rules/LayoutCheck.h"
#include "runtime/render/Image.h"

namespace games {
namespace {

using testing::openShipped;
using testing::roomNumber;
using testing::Shipped;
using testing::shippedGames;

constexpr double STAGE_WIDTH = 1024;

/// The highest entry index that a round reaching `room` by its roads can ask for.
int lastChoosable(const RoundTable& table, const RoomInfo& room, int itemCount)
{
    // Stays at -1 if neither road reaches the room; the caller's loop over items then does not run
    // at all.
    int last = -1;
    if (room.reach.story) {
        last = table.ranges.story ? table.ranges.story->last : itemCount - 1;
    }
    if (room.reach.arcade) {
        if (table.ranges.arcade.empty()) {
            last = itemCount - 1;
        }
        // With 36 items, a story range ending at 29 and an arcade range ending at 33, the answer
        // is 33.
        for (const auto& [mode, range] : table.ranges.arcade) {
            last = std::max(last, range.last);
        }
    }
    return last;
}

/// The highest entry index that a round showing panel pictures (not words) can ask for in `room` of
/// `itemCount` item entries; a road without ranges draws from the whole room.
int lastPictured(const RoundTable& table, const RoomInfo& room, int itemCount)
{
    int last = -1;
    if (room.reach.story) {
        last = table.ranges.story ? table.ranges.story->last : itemCount - 1;
    }
    if (room.reach.arcade && table.ranges.arcade.empty()) {
        last = itemCount - 1;
    }
    // Words and anagrams are left out: if only their ranges reach 35 and the others stop at 29,
    // items 30 to 35 need no panel picture.
    for (const auto& [mode, range] : table.ranges.arcade) {
        if (room.reach.arcade && mode != HoType::WORDS && mode != HoType::ANAGRAM) {
            last = std::max(last, range.last);
        }
    }
    return last;
}

/// A picture as a layout puts it on the stage.
struct Drawn {
    runtime::Image image;
    // Picture pixels per stage unit: at density 2 a picture 60 pixels wide takes up 30 units.
    double density = 2;
    // The stage position of the picture's upper left corner, whatever point it was placed by.
    double left = 0, top = 0;

    /// Whether the picture's thing itself, not its cast shadow (black) nor its soft edge, is at the pixel.
    bool body(int x, int y) const
    {
        const runtime::Rgba pixel = image.at(x, y);
        // An opaque pixel of (2, 3, 1) still counts as shadow, since its strongest channel is not
        // above 3.
        return pixel.a > 127 && std::max({pixel.r, pixel.g, pixel.b}) > 3;
    }
    /// Whether the picture is opaque at the stage point.
    bool covers(double x, double y) const
    {
        // With `left` at 100 and density 2, a stage x of 110.25 falls in column 20.
        const int column = static_cast<int>((x - left) * density);
        const int row = static_cast<int>((y - top) * density);
        // The bounds are tested first, so `at` is asked only for pixels that the picture has. Dark
        // pixels count here, unlike in `body`, because anything opaque hides what lies beneath it.
        return column >= 0 && row >= 0 && column < image.width() && row < image.height() &&
               image.at(column, row).a > 127;
    }
};

// Which point of a picture lands on its placement: its corner, its middle, or the origin that its
// symbol declares.
enum class Origin { TopLeft, Centre, Symbol };

// Gives nothing if the name is not a picture symbol, its file cannot be read or the image does not
// decode; the callers turn that into a failure naming the picture. Of the placement only x and y
// are used.
std::optional<Drawn> drawnAt(const runtime::ModuleFile& module, const std::string& name, const Placement& at,
                             Origin origin)
{
    const auto* picture = module.symbols().findAs<runtime::PictureSymbol>(name);
    if (!picture) {
        return std::nullopt;
    }
    auto bytes = module.read(picture->path);
    std::optional<runtime::Image> image = bytes ? runtime::decodeImage(*bytes) : std::nullopt;
    if (!image) {
        return std::nullopt;
    }
    const double density = picture->density;
    // The size in stage units. A picture of 120 by 80 pixels at density 2 measures 60 by 40, so
    // centred on (300, 200) its corner comes out at (270, 180).
    const runtime::Size size{image->width() / density, image->height() / density};
    runtime::Point from;
    if (origin == Origin::Centre) {
        from = {size.width / 2, size.height / 2};
    } else if (origin == Origin::Symbol) {
        from = picture->origin.resolve(size);
    }
    return Drawn{std::move(*image), density, at.x - from.x, at.y - from.y};
}

TEST(RoomView, EveryItemARoundCanChooseAndEveryGemIsOnTheStageAboveThePanelMostlyInViewAndClearOfTheDecoys)
{
    for (const Shipped& shipped : shippedGames()) {
        std::vector<std::string> told;
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        // A layout serves the first visit and the torch variant alike: it is held to the widest reach.
        std::map<std::string, int> lastIndex;
        for (const RoomInfo& room : shipped.table->rooms) {
            const std::string key(room.layout);
            const std::string label = shipped.game + " room " + key;
            auto bytes = module->read("layouts/rooms/" + key + ".xml");
            ASSERT_TRUE(bytes.ok()) << label;
            const CheckedLayout checked =
                checkLayout(readRoomLayout(label, {reinterpret_cast<const char*>(bytes->data()), bytes->size()}),
                            shipped.table->layouts, shipped.table->ranges, room.reach,
                            [&](std::string_view name) { return module->symbols().find(name) != nullptr; });
            const int last = lastChoosable(*shipped.table, room, checked.itemCount());
            // A layout is skipped if it was already checked as far or further. If one room reaches
            // item 29 and a later one 35, both are checked; in the other order the second adds
            // nothing.
            if (lastIndex.contains(key) && lastIndex[key] >= last) {
                continue;
            }
            lastIndex[key] = last;
            const Origin itemOrigin =
                shipped.table->items.placement == ItemPlacement::Centre ? Origin::Centre : Origin::TopLeft;
            // The overlays, drawn over the items listed before them.
            std::vector<std::pair<int, Drawn>> overlays;
            const std::string overlay = "deco_" + roomNumber(key) + "_";
            for (const LayoutEntry& entry : checked.layout.entries) {
                // Number 0 is the background, which hides nothing. The prefix uses the bare room
                // number, so layout "6_2" looks for "deco_6_".
                if (entry.name.starts_with(overlay) && entry.name != overlay + "0") {
                    auto drawn = drawnAt(*module, entry.art, entry.placement,
                                         entry.type == EntryType::Graphic ? Origin::Symbol : Origin::TopLeft);
                    ASSERT_TRUE(drawn) << label << ": no picture " << entry.art;
                    overlays.emplace_back(entry.position, std::move(*drawn));
                }
            }
            // The decoys, drawn over everything and taking every tap on their rectangles.
            std::vector<Drawn> decoys;
            for (const LayoutEntry& entry : checked.layout.entries) {
                if (entry.type == EntryType::Trash) {
                    auto drawn = drawnAt(*module, entry.art, entry.placement, itemOrigin);
                    ASSERT_TRUE(drawn) << label << ": no picture " << entry.art;
                    decoys.push_back(std::move(*drawn));
                }
            }
            // Holds one picture to all the limits. `position` is its place in the layout's order,
            // which decides which overlays lie above it. The overlays and decoys must be gathered
            // before the first call. A failed ASSERT leaves only this lambda, so the loops below
            // go on with the next picture.
            auto holds = [&](const std::string& what, const std::string& art, const Placement& at, int position) {
                const std::optional<Drawn> seen = drawnAt(*module, art, at, itemOrigin);
                ASSERT_TRUE(seen) << label << ": no picture " << art;
                // The bounds start inside out, so that the first body pixel on the stage sets all
                // four.
                double left = STAGE_WIDTH, top = STAGE_WIDTH, right = -STAGE_WIDTH, bottom = -STAGE_WIDTH;
                int pixels = 0, hidden = 0, webbed = 0;
                for (int y = 0; y < seen->image.height(); ++y) {
                    for (int x = 0; x < seen->image.width(); ++x) {
                        if (!seen->body(x, y)) {
                            continue;
                        }
                        // The half samples the middle of a pixel: at density 2, column 0 stands
                        // 0.25 units in from the left edge.
                        const double stageX = seen->left + (x + 0.5) / seen->density;
                        const double stageY = seen->top + (y + 0.5) / seen->density;
                        left = std::min(left, stageX);
                        right = std::max(right, stageX);
                        top = std::min(top, stageY);
                        bottom = std::max(bottom, stageY);
                        ++pixels;
                        // A pixel counts once however many overlays cover it. Overlays listed
                        // before the picture are drawn beneath it and do not count.
                        hidden += std::ranges::any_of(overlays, [&](const auto& over) {
                            return over.first > position && over.second.covers(stageX, stageY);
                        });
                        // The whole rectangle counts, clear pixels included. Its far edges are
                        // open: a decoy at x 100 that is 40 units wide ends just before 140.
                        webbed += std::ranges::any_of(decoys, [&](const Drawn& decoy) {
                            return stageX >= decoy.left && stageY >= decoy.top &&
                                   stageX < decoy.left + decoy.image.width() / decoy.density &&
                                   stageY < decoy.top + decoy.image.height() / decoy.density;
                        });
                    }
                }
                // Must come before the other limits: without a body pixel the bounds are still
                // inside out and none of 0 pixels is hidden, so every check below would pass.
                ASSERT_GT(pixels, 0) << label << ": " << what << " shows nothing";
                EXPECT_TRUE(left >= 0 && top >= 0 && right <= STAGE_WIDTH)
                    << label << ": " << what << " reaches off the stage";
                EXPECT_LE(bottom, shipped.panelTop) << label << ": " << what << " reaches under the panel";
                // Doubling keeps the sum in whole numbers and lets exactly half through: 50 hidden
                // of 100 passes, 51 fails.
                EXPECT_LE(hidden * 2, pixels) << label << ": " << what << " is mostly under the overlay";
                EXPECT_LE(webbed * 2, pixels) << label << ": " << what << " lies mostly under a decoy";
            };
            // A range may end beyond the room's last item, so the lower end wins and `item` is not
            // asked for an entry that is not there.
            for (int index = 0; index <= std::min(last, checked.itemCount() - 1); ++index) {
                const LayoutEntry& item = checked.item(index);
                // A game may fall back on the item's own picture, but the shipped rooms give every item that a
                // picture round can ask for its panel picture.
                if (item.type == EntryType::Item && index <= lastPictured(*shipped.table, room, checked.itemCount())) {
                    EXPECT_TRUE(module->symbols().find(item.name + shipped.table->panelSuffix))
                        << label << ": no panel picture for " << item.name;
                }
                // Each piece is judged on its own, so one hidden piece cannot be made up for by
                // the others. All share the position of the whole item.
                if (item.type == EntryType::MultiItem) {
                    for (const LayoutPiece& piece : item.pieces) {
                        holds(piece.name, piece.art, piece.placement, item.position);
                    }
                } else {
                    holds(item.name, item.art, item.placement, item.position);
                }
            }
            // Gems are checked whatever `last` is, since the ranges speak of items only.
            for (const LayoutEntry& entry : checked.layout.entries) {
                if (entry.type == EntryType::Gem) {
                    holds(entry.name, entry.art, entry.placement, entry.position);
                }
            }
        }
    }
}

}  // namespace
}  // namespace games
