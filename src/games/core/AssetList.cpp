/*
 * Turns a layout's XML into a list of typed entries that can be looked up by key. The text is
 * parsed into a document, each asset element becomes an entry, and the list keeps the document
 * alive because entries still point into it. load() also runs check() and reports what it finds
 * through the module, while parse() hands a failure back to its caller. Problems found by check()
 * never remove an entry.
 */
#include "games/core/AssetList.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "games/core/AssetTypes.h"
#include "runtime/modules/ModuleFile.h"

namespace games {
namespace {

constexpr const char* ASSET_ELEMENT = "asset";

/// A font name as the face table compares it: without letter case and without a leading underscore.
std::string faceKey(std::string_view name)
{
    // Drops one underscore at most: "_BelweLtBt" becomes "belweltbt".
    if (!name.empty() && name.front() == '_') {
        name.remove_prefix(1);
    }
    std::string key;
    for (const char letter : name) {
        // std::tolower is undefined for negative values, which a plain char can hold for bytes
        // above 127, hence the cast to unsigned char first.
        key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    }
    return key;
}
constexpr const char* LABEL_ELEMENT = "btnText";

template <class T>
std::optional<T> optionalOf(const pugi::xml_node& node, const char* name, T (*read)(const pugi::xml_node&, const char*))
{
    // Keeps "not given" apart from a given 0 or false, which the reader's plain result could not
    // show.
    if (!runtime::xmlHas(node, name)) {
        return std::nullopt;
    }
    return read(node, name);
}

// Separate from optionalOf() because the integer read has to be cast to int.
std::optional<int> optionalInt(const pugi::xml_node& node, const char* name)
{
    if (!runtime::xmlHas(node, name)) {
        return std::nullopt;
    }
    return static_cast<int>(runtime::xmlInteger(node, name));
}

ButtonLabel labelOf(const pugi::xml_node& node)
{
    ButtonLabel label;
    label.text = runtime::xmlText(node, "text");
    label.font = runtime::xmlText(node, "font");
    label.size = runtime::xmlUnsigned(node, "size");
    // As every whole number of a list, so that a colour out of range is never cast from a number it cannot hold.
    label.color = runtime::xmlUnsigned(node, "color");
    label.width = runtime::xmlNumber(node, "width");
    label.align = runtime::xmlText(node, "align");
    label.x = runtime::xmlNumber(node, "pX");
    label.y = runtime::xmlNumber(node, "pY");
    return label;
}

AssetEntry entryOf(const pugi::xml_node& node)
{
    AssetEntry entry;
    // The node is only a handle into the document and owns nothing. missingPlacement() reads it
    // later, so the entry must not outlive the document.
    entry.node = node;
    entry.type = runtime::xmlText(node, "type");
    entry.name = runtime::xmlText(node, "name");
    entry.btnName = runtime::xmlText(node, "btnName");
    entry.bdName = runtime::xmlText(node, "bdName");
    entry.pX = runtime::xmlNumber(node, "pX");
    entry.pY = runtime::xmlNumber(node, "pY");
    entry.sX = runtime::xmlNumber(node, "sX");
    entry.sY = runtime::xmlNumber(node, "sY");
    entry.alpha = runtime::xmlNumber(node, "alpha");
    entry.rot = runtime::xmlNumber(node, "rot");
    entry.adjustPos = optionalOf<bool>(node, "adjustPos", runtime::xmlFlag);
    entry.sceneNum = optionalOf<std::uint32_t>(node, "sceneNum", runtime::xmlUnsigned);
    entry.windowToDestroy = optionalOf<bool>(node, "windowToDestroy", runtime::xmlFlag);
    entry.removeListener = optionalOf<bool>(node, "removeListener", runtime::xmlFlag);
    entry.showDialog = optionalInt(node, "showDialog");
    entry.hoType = optionalInt(node, "hoType");
    entry.memoCount = optionalOf<std::uint32_t>(node, "memoCount", runtime::xmlUnsigned);
    // A missing child converts to false and leaves `label` empty. Only the first such child is
    // read.
    if (const pugi::xml_node label = node.child(LABEL_ELEMENT)) {
        entry.label = labelOf(label);
    }
    entry.up = runtime::xmlText(node, "up");
    entry.down = runtime::xmlText(node, "down");
    return entry;
}

}  // namespace

// The name by which find() and the problem messages know an entry. A picture goes by bdName, or by
// name when that is empty; a sprite or clip goes by name even if it has a btnName. For other types
// btnName wins when present: name "a" with btnName "b" gives "b".
const std::string& AssetEntry::key() const
{
    if (type == AssetTypes::PICTURE) {
        return bdName.empty() ? name : bdName;
    }
    const bool named = type == AssetTypes::SPRITE || type == AssetTypes::CLIP;
    return named || btnName.empty() ? name : btnName;
}

// Entries of these four types are let off the placement check, so check() does not complain when
// they lack a scale or alpha.
bool AssetEntry::placed() const
{
    return type != "itmulti" && type != "itshop" && type != "text" && type != "bdf";
}

// Asks the node and not the fields, since a number already read no longer tells whether its
// attribute was there.
std::vector<std::string> AssetEntry::missingPlacement() const
{
    std::vector<std::string> missing;
    for (const char* attribute : {"sX", "sY", "alpha"}) {
        if (!runtime::xmlHas(node, attribute)) {
            missing.emplace_back(attribute);
        }
    }
    return missing;
}

AssetList::AssetList(runtime::XmlDocument document)
    : document_(std::make_shared<const runtime::XmlDocument>(std::move(document)))
{
    // Comments and elements of other names are not assets.
    for (const pugi::xml_node node : document_->root().children(ASSET_ELEMENT)) {
        entries_.push_back(entryOf(node));
    }
}

// Failure comes back as a value with the parser's message; nothing is reported and check() is not
// run.
runtime::Result<AssetList> AssetList::parse(std::string_view text)
{
    auto document = runtime::XmlDocument::parse(text);
    if (!document) {
        return runtime::Failure{document.error()};
    }
    return AssetList(std::move(*document));
}

AssetList AssetList::load(const runtime::ModuleFile& module, std::string_view path,
                          const std::vector<std::string_view>& fonts)
{
    auto document = module.readXml(path);
    if (!document) {
        module.tell(fmt::format("layout {} cannot be read: {}", path, document.error()));
        // An unreadable layout is reported and gives an empty list, so a caller has to test for
        // emptiness to notice it.
        return {};
    }
    AssetList list(std::move(*document));
    // Findings are only told: the list is returned whole, with the faulty entries still in it.
    for (const std::string& problem : list.check(fonts)) {
        module.tell(fmt::format("layout {}: {}", path, problem));
    }
    return list;
}

// Searches in document order, so the first of two entries with the same key is found and the
// second stays hidden. The pointer refers into this list and is good only while the list lives.
const AssetEntry* AssetList::find(std::string_view key) const
{
    for (const AssetEntry& entry : entries_) {
        if (entry.key() == key) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> AssetList::check(const std::vector<std::string_view>& fonts) const
{
    std::vector<std::string> problems;
    const auto known = [&fonts](const std::string& font) {
        // An empty `fonts` turns the font check off. Otherwise both names are compared as face
        // keys, so "gentium" in a layout matches "_Gentium".
        return fonts.empty() || std::any_of(fonts.begin(), fonts.end(),
                                            [&font](std::string_view face) { return faceKey(face) == faceKey(font); });
    };
    for (const AssetEntry& entry : entries_) {
        const std::vector<std::string> missing = entry.placed() ? entry.missingPlacement() : std::vector<std::string>{};
        if (!missing.empty()) {
            // One message for each entry, however many attributes are absent: without sX and alpha
            // it names "sX, alpha".
            problems.push_back(fmt::format("asset \"{}\" of type \"{}\" has no {} and stays invisible", entry.key(),
                                           entry.type, fmt::join(missing, ", ")));
        }
        // Entries without a label have no font to check. A label with an empty font name is
        // reported too, unless a face with an empty key is listed.
        if (entry.label && !known(entry.label->font)) {
            problems.push_back(fmt::format("button \"{}\" asks for font \"{}\", which the game does not carry",
                                           entry.key(), entry.label->font));
        }
    }
    return problems;
}

}  // namespace games
