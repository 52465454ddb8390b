#pragma once
/// The wardrobe of a game's heroine: five categories (bodice, coat, what she holds, what she wears at her throat,
/// what she wears on her head), each with four items, their pictures for the shop and for the heroine, and their
/// prices in story points. It is data in the game's module, read and checked once; the heroine wears from it and
/// the shop sells from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Geometry.h"
#include "runtime/storage/Result.h"

namespace runtime {
class ModuleFile;
}  // namespace runtime

namespace games {

struct ShopItemEntry {
    std::uint32_t id = 0;
    std::uint32_t categoryId = 0;
    std::string name;
    /// The picture the shop shows.
    std::string graphic;
    /// The picture the heroine wears.
    std::string mainItemGraphic;
    std::uint32_t price = 0;
    bool availability = true;
};

struct ShopCategoryEntry {
    std::uint32_t id = 0;
    std::string name;
    /// The picture of its tab in the shop.
    std::string graphic;
    /// Where its layer lies on the heroine.
    runtime::Point layer;
    std::vector<ShopItemEntry> items;
};

class ShopCatalogue {
public:
    /// Where a game's module keeps its catalogue.
    static constexpr std::string_view PATH = "layouts/screens/catalogue.xml";

    ShopCatalogue() = default;
    /// Reads a catalogue from its text. It fails when the text is no catalogue: categories that are not numbered
    /// 0, 1, 2 ... in order, an item id given twice, or a category whose first item is not free.
    static runtime::Result<ShopCatalogue> parse(std::string_view text);
    /// Reads the module's catalogue; one that cannot be read is told among the module's messages and is empty.
    static ShopCatalogue load(const runtime::ModuleFile& module);

    const std::vector<ShopCategoryEntry>& categories() const { return categories_; }
    /// The item of that category and id, or null.
    const ShopItemEntry* item(std::uint32_t categoryId, std::uint32_t itemId) const;
    /// The category that holds item `itemId`, or nothing.
    std::optional<std::uint32_t> categoryOf(std::uint32_t itemId) const;

private:
    std::vector<ShopCategoryEntry> categories_;
};

}  // namespace games
