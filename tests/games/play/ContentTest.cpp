#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/AssetList.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/TorchRound.h"
#include "games/play/rules/ItemWords.h"
#include "games/play/rules/LayoutCheck.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/render/Image.h"
#include "runtime/storage/TestFiles.h"

namespace games {
namespace {

struct Shipped {
    std::string game;
    const RoundTable* table;
    /// Where the panel's frame begins on the stage: a choosable item must lie wholly above it.
    double panelTop;
};

const Shipped GAMES[] = {{"ashgrove", &ashgroveRound(), 488},
                         {"fernhollow", &fernhollowRound(), 490},
                         {"briarstone", &briarstoneRound(), 488}};

constexpr double STAGE_WIDTH = 1024;

/// The order of each shipped layout, runs of one kind written once with their length: "bg" the background,
/// "over" and "over2" the overlays, "it" single items, "multiN" a multi-part item of N pieces, "gem" bonus gems,
/// "web" decoys. An entry index is the number of item entries before it, so these also fix where the multi-part
/// item stands and which items are drawn over an overlay.
const std::map<std::string, std::map<std::string, std::string>> SHAPES = {
    {"ashgrove",
     {{"1", "bg it*41 multi5 gem*2"},
      {"1_2", "bg it*40 multi5 gem*2"},
      {"2", "bg it*41 multi5 over gem*4"},
      {"2_2", "bg it*46 multi5 over gem*4"},
      {"3", "bg it*37 over gem*5"},
      {"3_2", "bg it*40 over gem*5"},
      {"4", "bg it*34 over it*6 gem*4"},
      {"5", "bg it*40 over gem*3"},
      {"5_2", "bg it*31 gem*3 it*13 over"},
      {"6", "bg it*38 over it*3 gem*4"},
      {"6_2", "bg it*17 gem*4 it*18 over it*6 over2 it"},
      {"7", "bg it*37 gem*4"},
      {"8", "bg it*36 gem*3"},
      {"9", "bg it*39 gem*3"},
      {"10", "bg it*42 gem*4"}}},
    {"fernhollow",
     {{"1", "bg it*35 multi3 over"},
      {"2", "bg it*36 over"},
      {"3", "bg it*36 over"},
      {"3_2", "bg it*36 over"},
      {"4", "bg it*35 multi3 over gem*4"},
      {"4_2", "bg it*35 multi3 gem over gem*3"},
      {"5", "bg it*35 multi3 over"},
      {"6", "bg it*36 over gem*3"},
      {"7", "bg it*35 multi5 over"},
      {"8", "bg it*36 over gem"},
      {"9", "bg it*36 over gem*3"},
      {"10", "bg it*36 over"},
      {"11", "bg it*37 over gem*3 web*4"},
      {"12", "bg it*36 over gem*4 web*4"},
      {"12_2", "bg it*36 over gem*4"},
      {"13", "bg it*36 over gem*3"},
      {"14", "bg it*36 over gem*3 web*4"}}},
    {"briarstone",
     {{"1", "bg it*36 over"},
      {"2", "bg it*37 over"},
      {"3", "bg it*36 over"},
      {"4", "bg it*36 over"},
      {"5", "bg it*37 over"},
      {"6", "bg it*36 over"},
      {"7", "bg it*36 over"},
      {"8", "bg it*36 over"},
      {"9", "bg it*36 over"},
      {"10", "bg it*36 over"},
      {"11", "bg it*37 over"},
      {"12", "bg it*36 over"},
      {"13", "bg it*38 over"},
      {"14", "bg it*36 over"}}},
};

std::string kindOf(const LayoutEntry& entry, std::string_view room)
{
    switch (entry.type) {
    case EntryType::Item:
        return "it";
    case EntryType::MultiItem:
        return "multi" + std::to_string(entry.pieces.size());
    case EntryType::Gem:
        return "gem";
    case EntryType::Decoy:
        return "web";
    default:
        break;
    }
    const std::string deco = "deco_" + std::string(room) + "_";
    if (entry.name == deco + "0") {
        return "bg";
    }
    if (entry.name == deco + "1") {
        return "over";
    }
    return entry.name == deco + "2" ? "over2" : "deco";
}

std::string shapeOf(const RoomLayout& layout, std::string_view room)
{
    std::vector<std::pair<std::string, int>> runs;
    for (const LayoutEntry& entry : layout.entries) {
        const std::string kind = kindOf(entry, room);
        if (!runs.empty() && runs.back().first == kind) {
            ++runs.back().second;
        } else {
            runs.emplace_back(kind, 1);
        }
    }
    std::string shape;
    for (const auto& [kind, count] : runs) {
        shape += (shape.empty() ? "" : " ") + kind + (count > 1 ? "*" + std::to_string(count) : "");
    }
    return shape;
}

/// The highest entry index that a round reaching `room` by its roads can ask for.
int lastChoosable(const RoundTable& table, const RoomInfo& room, int itemCount)
{
    int last = -1;
    if (room.reach.story) {
        last = table.ranges.story ? table.ranges.story->last : itemCount - 1;
    }
    if (room.reach.arcade) {
        if (table.ranges.arcade.empty()) {
            last = itemCount - 1;
        }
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
    for (const auto& [mode, range] : table.ranges.arcade) {
        if (room.reach.arcade && mode != HoType::WORDS && mode != HoType::ANAGRAM) {
            last = std::max(last, range.last);
        }
    }
    return last;
}

/// The game's module as the package ships it, with what opening it told.
std::optional<runtime::ModuleFile> openShipped(const std::string& game, std::vector<std::string>& told)
{
    auto opened = runtime::ModuleFile::open(runtime::testing::packageFolder() / (game + ".ghm"),
                                            [&told](std::string_view line) { told.emplace_back(line); });
    if (!opened.ok()) {
        ADD_FAILURE() << opened.error();
        return std::nullopt;
    }
    return std::move(*opened);
}

/// A picture as a layout puts it on the stage.
struct Drawn {
    runtime::Image image;
    double density = 2;
    double left = 0, top = 0;

    /// Whether the picture's thing itself, not its cast shadow (black) nor its soft edge, is at the pixel.
    bool body(int x, int y) const
    {
        const runtime::Rgba pixel = image.at(x, y);
        return pixel.a > 127 && std::max({pixel.r, pixel.g, pixel.b}) > 3;
    }
    /// Whether the picture is opaque at the stage point.
    bool covers(double x, double y) const
    {
        const int column = static_cast<int>((x - left) * density);
        const int row = static_cast<int>((y - top) * density);
        return column >= 0 && row >= 0 && column < image.width() && row < image.height() &&
               image.at(column, row).a > 127;
    }
};

enum class Origin { TopLeft, Centre, Symbol };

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
    const runtime::Size size{image->width() / density, image->height() / density};
    runtime::Point from;
    if (origin == Origin::Centre) {
        from = {size.width / 2, size.height / 2};
    } else if (origin == Origin::Symbol) {
        from = picture->origin.resolve(size);
    }
    return Drawn{std::move(*image), density, at.x - from.x, at.y - from.y};
}

/// The room's number, which its decoration symbols carry: "6" of "6_2".
std::string roomNumber(std::string_view layoutKey)
{
    return std::string(layoutKey.substr(0, layoutKey.find('_')));
}

TEST(Content, ThePanelsAndPreviewsOfEveryGameNameOnlyArtTheModuleHas)
{
    for (const Shipped& shipped : GAMES) {
        SCOPED_TRACE(shipped.game);
        std::vector<std::string> told;
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        for (const std::string& line : told) {
            EXPECT_EQ(line.find("play"), std::string::npos) << line;
        }
        for (const std::string& path : {shipped.table->panelLayout, shipped.table->memory.layout}) {
            const AssetList assets = AssetList::load(*module, path);
            ASSERT_FALSE(assets.empty()) << path;
            for (const AssetEntry& asset : assets.entries()) {
                const std::vector<std::string> needed = asset.type == "switch_btn"
                                                            ? std::vector<std::string>{asset.up, asset.down}
                                                            : std::vector<std::string>{asset.name};
                for (const std::string& name : needed) {
                    EXPECT_TRUE(module->symbols().find(name)) << path << " names " << name;
                }
            }
        }
        for (const char* name : {"blik", "hint_UNACTIVE_btn"}) {
            EXPECT_TRUE(module->symbols().find(name)) << name;
        }
    }
}

TEST(Content, EveryShippedRoomLayoutCanBePlayed)
{
    for (const Shipped& shipped : GAMES) {
        SCOPED_TRACE(shipped.game);
        std::vector<std::string> told;
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        for (const RoomInfo& room : shipped.table->rooms) {
            const std::string path = "layouts/rooms/" + std::string(room.layout) + ".xml";
            auto bytes = module->read(path);
            ASSERT_TRUE(bytes.ok()) << path;
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            const std::string label = shipped.game + " room " + std::string(room.key);
            try {
                const CheckedLayout checked =
                    checkLayout(readRoomLayout(label, text), shipped.table->layouts, shipped.table->ranges, room.reach,
                                [&](std::string_view name) { return module->symbols().find(name) != nullptr; });
                EXPECT_TRUE(checked.notes.empty()) << checked.notes.front();
            } catch (const LayoutError& refused) {
                ADD_FAILURE() << refused.what();
            }
        }
    }
}

TEST(Content, EveryRoomVariantHasItsLayoutInTheOrderItsRoundsNeedWithDistinctWords)
{
    std::size_t variants = 0;
    for (const Shipped& shipped : GAMES) {
        std::vector<std::string> told;
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        for (const RoomInfo& room : shipped.table->rooms) {
            ++variants;
            const std::string label = shipped.game + " room " + std::string(room.key);
            SCOPED_TRACE(label);
            auto bytes = module->read("layouts/rooms/" + std::string(room.layout) + ".xml");
            ASSERT_TRUE(bytes.ok());
            const RoomLayout layout =
                readRoomLayout(label, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
            const auto& shapes = SHAPES.at(shipped.game);
            ASSERT_TRUE(shapes.contains(std::string(room.layout)));
            EXPECT_EQ(shapeOf(layout, roomNumber(room.layout)), shapes.at(std::string(room.layout)));
            if (room.view == RoomView::Torch) {
                for (std::string_view part : {TorchRound::CURTAIN, TorchRound::MASK, TorchRound::TORCH}) {
                    EXPECT_TRUE(module->symbols().find(part)) << part;
                }
            }

            std::map<std::string, std::string> words;
            for (const LayoutEntry& entry : layout.entries) {
                if (entry.type != EntryType::Item && entry.type != EntryType::MultiItem) {
                    continue;
                }
                const std::string word = lowerCase(
                    shipped.table->layouts.wordsInLayout && entry.word ? *entry.word : wordOfSymbol(entry.name));
                const auto [taken, fresh] = words.emplace(word, entry.name);
                EXPECT_TRUE(fresh) << entry.name << " and " << taken->second << " are both \"" << word << "\"";
            }
        }
    }
    // Ashgrove's ten rooms and five second visits, Fernhollow's fourteen, three second visits and three torch
    // variants, Briarstone's fourteen.
    EXPECT_EQ(variants, 49U);
}

TEST(Content, EveryItemARoundCanChooseAndEveryGemIsOnTheStageAboveThePanelAndMostlyInView)
{
    for (const Shipped& shipped : GAMES) {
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
                if (entry.name.starts_with(overlay) && entry.name != overlay + "0") {
                    auto drawn = drawnAt(*module, entry.art, entry.placement,
                                         entry.type == EntryType::Graphic ? Origin::Symbol : Origin::TopLeft);
                    ASSERT_TRUE(drawn) << label << ": no picture " << entry.art;
                    overlays.emplace_back(entry.position, std::move(*drawn));
                }
            }
            auto holds = [&](const std::string& what, const std::string& art, const Placement& at, int position) {
                const std::optional<Drawn> seen = drawnAt(*module, art, at, itemOrigin);
                ASSERT_TRUE(seen) << label << ": no picture " << art;
                double left = STAGE_WIDTH, top = STAGE_WIDTH, right = -STAGE_WIDTH, bottom = -STAGE_WIDTH;
                int pixels = 0, hidden = 0;
                for (int y = 0; y < seen->image.height(); ++y) {
                    for (int x = 0; x < seen->image.width(); ++x) {
                        if (!seen->body(x, y)) {
                            continue;
                        }
                        const double stageX = seen->left + (x + 0.5) / seen->density;
                        const double stageY = seen->top + (y + 0.5) / seen->density;
                        left = std::min(left, stageX);
                        right = std::max(right, stageX);
                        top = std::min(top, stageY);
                        bottom = std::max(bottom, stageY);
                        ++pixels;
                        hidden += std::ranges::any_of(overlays, [&](const auto& over) {
                            return over.first > position && over.second.covers(stageX, stageY);
                        });
                    }
                }
                ASSERT_GT(pixels, 0) << label << ": " << what << " shows nothing";
                EXPECT_TRUE(left >= 0 && top >= 0 && right <= STAGE_WIDTH)
                    << label << ": " << what << " reaches off the stage";
                EXPECT_LE(bottom, shipped.panelTop) << label << ": " << what << " reaches under the panel";
                EXPECT_LE(hidden * 2, pixels) << label << ": " << what << " is mostly under the overlay";
            };
            for (int index = 0; index <= std::min(last, checked.itemCount() - 1); ++index) {
                const LayoutEntry& item = checked.item(index);
                // Where the art must be complete, so must the panel pictures of what picture rounds can ask for.
                if (shipped.table->layouts.missingItemArt == MissingItemArt::Refuse && item.type == EntryType::Item &&
                    index <= lastPictured(*shipped.table, room, checked.itemCount())) {
                    EXPECT_TRUE(module->symbols().find(item.name + shipped.table->panelSuffix))
                        << label << ": no panel picture for " << item.name;
                }
                if (item.type == EntryType::MultiItem) {
                    for (const LayoutPiece& piece : item.pieces) {
                        holds(piece.name, piece.art, piece.placement, item.position);
                    }
                } else {
                    holds(item.name, item.art, item.placement, item.position);
                }
            }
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
