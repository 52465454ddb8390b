/*
 * Turns the catalogue's XML into checked categories and items, then answers lookups in them.
 * `load` reads the module's bytes and hands them to `parse`, which stops at the first broken rule
 * and returns no partial catalogue. The lookups lean on what `parse` guarantees, above all that an
 * item id occurs once in the whole catalogue.
 */
#include "games/screens/ShopCatalogue.h"

#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/XmlDocument.h"

namespace games {

runtime::Result<ShopCatalogue> ShopCatalogue::parse(std::string_view text)
{
    pugi::xml_document document;
    // `load_buffer` works on its own copy, so the caller's text need not outlive the parse.
    if (!document.load_buffer(text.data(), text.size())) {
        return runtime::Failure{"the catalogue is no XML"};
    }
    ShopCatalogue catalogue;
    // Declared outside the category loop, so an id repeated in another category is refused as
    // well; `categoryOf` searches by item id alone and needs this.
    std::set<std::uint32_t> itemIds;
    // Without a `shop` root the loop runs zero times, and the check for no categories after it
    // reports the failure.
    for (const pugi::xml_node node : document.child("shop").children("category")) {
        ShopCategoryEntry category;
        category.id = runtime::xmlUnsigned(node, "id");
        category.name = runtime::xmlText(node, "name");
        category.graphic = runtime::xmlText(node, "graphic");
        category.layer = {runtime::xmlNumber(node, "posX"), runtime::xmlNumber(node, "posY")};
        // A category's id is its place in the look list, so the ids must count up from 0.
        if (category.id != catalogue.categories_.size()) {
            return runtime::Failure{
                fmt::format("category {} stands where {} belongs", category.id, catalogue.categories_.size())};
        }
        for (const pugi::xml_node itemNode : node.children("itemshop")) {
            ShopItemEntry item;
            item.id = runtime::xmlUnsigned(itemNode, "id");
            item.categoryId = category.id;
            item.name = runtime::xmlText(itemNode, "name");
            item.graphic = runtime::xmlText(itemNode, "graphic");
            item.mainItemGraphic = runtime::xmlText(itemNode, "mainitemgraphic");
            item.price = runtime::xmlUnsigned(itemNode, "price");
            // Only the exact text "false" makes an item unavailable; "False" or "0" leaves it
            // available.
            item.availability = runtime::xmlText(itemNode, "availability") != "false";
            if (!itemIds.insert(item.id).second) {
                return runtime::Failure{fmt::format("item {} is given twice", item.id)};
            }
            category.items.push_back(std::move(item));
        }
        // The first item of a category is what the heroine starts in, so it must cost nothing.
        if (category.items.empty() || category.items.front().price != 0) {
            return runtime::Failure{fmt::format("category {} does not begin with a free item", category.id)};
        }
        catalogue.categories_.push_back(std::move(category));
    }
    if (catalogue.categories_.empty()) {
        return runtime::Failure{"the catalogue has no categories"};
    }
    return catalogue;
}

// Neither kind of failure reaches the caller as an error: both leave a message with the module and
// return an empty catalogue, in which every lookup finds nothing.
ShopCatalogue ShopCatalogue::load(const runtime::ModuleFile& module)
{
    auto bytes = module.read(PATH);
    if (!bytes) {
        module.tell(fmt::format("the catalogue {} cannot be read: {}", PATH, bytes.error()));
        return {};
    }
    auto parsed = parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed) {
        module.tell(fmt::format("the catalogue {}: {}", PATH, parsed.error()));
        return {};
    }
    return std::move(*parsed);
}

// The pointer leads into this catalogue's own vectors, so it is good only while the catalogue
// lives and is not assigned over. An item id that exists under another category gives null.
const ShopItemEntry* ShopCatalogue::item(std::uint32_t categoryId, std::uint32_t itemId) const
{
    for (const ShopCategoryEntry& category : categories_) {
        if (category.id != categoryId) {
            continue;
        }
        for (const ShopItemEntry& entry : category.items) {
            if (entry.id == itemId) {
                return &entry;
            }
        }
    }
    return nullptr;
}

std::optional<std::uint32_t> ShopCatalogue::categoryOf(std::uint32_t itemId) const
{
    for (const ShopCategoryEntry& category : categories_) {
        for (const ShopItemEntry& entry : category.items) {
            if (entry.id == itemId) {
                return category.id;
            }
        }
    }
    return std::nullopt;
}

}  // namespace games
