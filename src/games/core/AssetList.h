#pragma once
/// The asset list of a screen, as a layout in the game's module describes it: one `asset` element for each object,
/// in drawing order, under a `data` root. Each asset is read once into plain values (its type and symbol, its
/// name, its placement, what a button or a switch carries) that the screen base builds from; its element stays
/// at hand for the attributes of the types that screens add themselves.
///
/// A number is decimal or "0x" hexadecimal, a flag is an integer, and an absent attribute reads as 0 or as empty
/// text; so an asset without scale or opacity is built and stays invisible. Loading a list checks it and tells
/// such assets, and any list that cannot be read, among the module's messages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "runtime/modules/XmlDocument.h"
#include "runtime/storage/Result.h"

namespace runtime {
class ModuleFile;
}  // namespace runtime

namespace games {

/// The label of a main_btn.
struct ButtonLabel {
    std::string text;
    std::string font;
    std::uint32_t size = 0;
    std::uint32_t color = 0;
    double width = 0;
    std::string align;
    double x = 0;
    double y = 0;
};

struct AssetEntry {
    std::string type;
    /// The symbol to build from; for g and mc also the object's name and key.
    std::string name;
    /// The name of a button or switch: what its clicks report, and its key.
    std::string btnName;
    /// A picture's key instead of its symbol name, so that one picture can be entered several times.
    std::string bdName;
    double pX = 0;
    double pY = 0;
    double sX = 0;
    double sY = 0;
    double alpha = 0;
    double rot = 0;
    /// main_btn: whether the picture is centred on the button's origin, when the list says.
    std::optional<bool> adjustPos;
    std::optional<std::uint32_t> sceneNum;
    std::optional<bool> windowToDestroy;
    std::optional<bool> removeListener;
    std::optional<int> showDialog;
    std::optional<int> hoType;
    std::optional<std::uint32_t> memoCount;
    std::optional<ButtonLabel> label;
    /// switch_btn: the pictures shown when on and when off.
    std::string up;
    std::string down;
    /// The element itself, for attributes of the types that screens add.
    pugi::xml_node node;

    /// The dictionary key of the object built from it.
    const std::string& key() const;
    /// Whether the screen base places what is built from it (some types place themselves, or nothing).
    bool placed() const;
    /// The placement attributes that keep an object visible and that the list leaves out.
    std::vector<std::string> missingPlacement() const;
};

class AssetList {
public:
    AssetList() = default;
    /// Reads a list from its text; fails when the text is no XML.
    static runtime::Result<AssetList> parse(std::string_view text);
    /// Reads and checks the list at `path` in `module`, telling each problem among the module's messages; a list
    /// that cannot be read builds nothing.
    static AssetList load(const runtime::ModuleFile& module, std::string_view path,
                          const std::vector<std::string_view>& fonts = {});

    const std::vector<AssetEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    /// The first entry of key `key`, or null.
    const AssetEntry* find(std::string_view key) const;

    /// One line for each placed asset that leaves out its scale or opacity, and so stays invisible, and for each
    /// label that asks for a font outside `fonts` (matched as the face table matches names: without letter case
    /// or a leading underscore). An empty list of fonts allows every font.
    std::vector<std::string> check(const std::vector<std::string_view>& fonts = {}) const;

private:
    explicit AssetList(runtime::XmlDocument document);

    std::shared_ptr<const runtime::XmlDocument> document_;
    std::vector<AssetEntry> entries_;
};

}  // namespace games
