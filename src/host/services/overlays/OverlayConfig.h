#pragma once
/// The `config` element of an overlay document, read once when the document arrives: where the overlay shows,
/// how its menu layer is aligned in the design area, what it lays over the screen and which menu comes first.
/// Alignment and the first menu are plain functions of these values, so that they can be checked without a stage.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "runtime/render/Geometry.h"

namespace host {

struct OverlayBackground {
    enum class Fill { None, Black, White };
    Fill fill = Fill::None;
    double alpha = 0;
};

/// A first menu chosen by a device-store variable: `ifTrue` when it holds the text "true", else `ifFalse`.
struct MenuByVariable {
    std::string varName;
    std::string ifTrue;
    std::string ifFalse;
};

struct OverlayConfig {
    static constexpr const char* ROOT_MENU = "root";
    /// The word of an alignment that means "as the document says".
    static constexpr const char* USE_DEFAULT = "useDefault";

    std::vector<std::string> visibleOn;
    double width = 0;
    double height = 0;
    std::string alignX;
    std::string alignY;
    bool autoHide = true;
    std::string defaultMenu = ROOT_MENU;
    int layerPosition = 1;
    OverlayBackground background;
    std::optional<MenuByVariable> initialMenu;

    /// Reads the first `config` of the document's root; nothing when there is none.
    static std::optional<OverlayConfig> read(const pugi::xml_node& root);

    /// Whether `location` is listed, compared exactly.
    bool visibleAt(const std::string& location) const;

    /// Where the menu layer sits in a design area of `area`: the entry's words, or the document's where a word
    /// is "useDefault".
    runtime::Point menuPlace(runtime::Size area, const std::string& xWord, const std::string& yWord) const;
};

/// A number of an overlay document, decimal or "0x" hexadecimal; `fallback` when absent or no number.
double overlayNumber(const pugi::xml_node& node, const char* name, double fallback = 0);
/// The same number cut to a whole one. A document comes from a server, so a number past what an int holds is
/// taken at the nearer end of that range rather than converted out of range.
int overlayWhole(const pugi::xml_node& node, const char* name, int fallback);
/// A colour of an overlay document, 0xRRGGBB or as a number; one below 0 or above 0xFFFFFFFF is taken at the
/// nearer end.
std::uint32_t overlayColour(const pugi::xml_node& node, const char* name);

}  // namespace host
