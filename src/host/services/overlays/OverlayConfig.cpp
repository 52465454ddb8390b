/*
 * Reads an overlay's settings from its document and works out where its menu stands. The number
 * helpers take a fallback for a missing or unreadable attribute, and `read` builds on them to fill
 * a whole `OverlayConfig`, or gives nothing when there is no `config` element. `visibleAt` and
 * `menuPlace` then answer from the stored values alone.
 */
#include "host/services/overlays/OverlayConfig.h"

#include <algorithm>
#include <limits>

#include "host/services/overlays/ActionManager.h"
#include "runtime/modules/XmlDocument.h"

namespace host {

double overlayNumber(const pugi::xml_node& node, const char* name, double fallback)
{
    const auto attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    return runtime::parseNumber(attribute.as_string()).value_or(fallback);
}

int overlayWhole(const pugi::xml_node& node, const char* name, int fallback)
{
    const double number = overlayNumber(node, name, fallback);
    // Clamped while still a double, since converting a value outside the range of `int` is
    // undefined. The cast drops the fraction: 2.9 becomes 2.
    return static_cast<int>(std::clamp(number, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::uint32_t overlayColour(const pugi::xml_node& node, const char* name)
{
    // Goes through the same parser as other numbers; a negative value becomes 0 and one too large
    // becomes the highest 32-bit value.
    const double number = overlayNumber(node, name);
    return static_cast<std::uint32_t>(
        std::clamp(number, 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

std::optional<OverlayConfig> OverlayConfig::read(const pugi::xml_node& root)
{
    const auto node = root.child("config");
    if (!node) {
        return std::nullopt;
    }
    OverlayConfig config;
    // An empty attribute is treated like a missing one, so it never reaches `split`.
    if (const auto visible = node.attribute("visibleOn"); visible && *visible.as_string() != '\0') {
        config.visibleOn = ActionManager::split(visible.as_string(), ',');
    }
    config.width = overlayNumber(node, "width");
    config.height = overlayNumber(node, "height");
    config.alignX = node.attribute("alignX").as_string();
    config.alignY = node.attribute("alignY").as_string();
    config.autoHide = std::string_view(node.attribute("autoHide").as_string()) != "false";
    // Tested for presence only: an empty `defaultMenu` replaces the preset value, a missing one
    // keeps it.
    if (const auto menu = node.attribute("defaultMenu")) {
        config.defaultMenu = menu.as_string();
    }
    config.layerPosition = overlayWhole(node, "layerPosition", 1);
    if (const auto background = node.child("background")) {
        const std::string_view type = background.attribute("type").as_string();
        if (type == "black") {
            config.background.fill = OverlayBackground::Fill::Black;
        } else if (type == "white") {
            config.background.fill = OverlayBackground::Fill::White;
        }
        // Read for each `background` element, also when its type is neither black nor white and
        // the fill keeps its preset value.
        config.background.alpha = overlayNumber(background, "alpha");
    }
    if (const auto initial = node.child("initialMenu");
        initial && std::string_view(initial.attribute("type").as_string()) == "determinedByVariable") {
        config.initialMenu =
            MenuByVariable{initial.attribute("varName").as_string(), initial.attribute("ifTrue").as_string(),
                           initial.attribute("ifFalse").as_string()};
    }
    return config;
}

bool OverlayConfig::visibleAt(const std::string& location) const
{
    return std::find(visibleOn.begin(), visibleOn.end(), location) != visibleOn.end();
}

// Each axis is placed on its own, and `USE_DEFAULT` stands for the overlay's own word. In an area
// 600 high, a menu 100 high gets y = 250 for "center" and 500 for "bottom"; other words leave the
// coordinate as `Point` starts it. A menu larger than the area gets a negative coordinate from
// either word.
runtime::Point OverlayConfig::menuPlace(runtime::Size area, const std::string& xWord, const std::string& yWord) const
{
    runtime::Point place;
    const std::string& vertical = yWord == USE_DEFAULT ? alignY : yWord;
    if (vertical == "center") {
        place.y = (area.height - height) / 2;
    } else if (vertical == "bottom") {
        place.y = area.height - height;
    }
    const std::string& horizontal = xWord == USE_DEFAULT ? alignX : xWord;
    if (horizontal == "center") {
        place.x = (area.width - width) / 2;
    } else if (horizontal == "right") {
        place.x = area.width - width;
    }
    return place;
}

}  // namespace host
