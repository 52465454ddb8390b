/*
 * Turns a manifest's root element into checked values, or into a failure that quotes what was
 * wrong. Element name, size, frame rate, then entry and root are checked in that order, and the
 * first fault ends the reading, so a caller gets a complete manifest or one reason.
 */
#include "runtime/modules/ModuleManifest.h"

#include <string_view>

#include <fmt/format.h>

#include "runtime/modules/XmlDocument.h"

namespace runtime {

namespace {

constexpr int LARGEST_SIZE = 16384;
constexpr double FASTEST_FRAME_RATE = 240;

/// A whole number from 1 to `LARGEST_SIZE`, or nothing.
std::optional<int> readSize(const pugi::xml_node& node, const char* name)
{
    const auto number = parseNumber(xmlText(node, name));
    // The range is tested before the cast, since casting a double beyond int's range is undefined.
    // The cast then finds fractions: 1.5 becomes 1, differs and is refused.
    if (!number || *number < 1 || *number > LARGEST_SIZE || *number != static_cast<int>(*number)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

}  // namespace

Result<ModuleManifest> ModuleManifest::read(const pugi::xml_node& node)
{
    if (std::string_view(node.name()) != "module") {
        return Failure{fmt::format("the manifest's root element is <{}>, not <module>", node.name())};
    }
    ModuleManifest manifest;
    const auto width = readSize(node, "width");
    const auto height = readSize(node, "height");
    if (!width || !height) {
        return Failure{fmt::format("the manifest's size {}x{} is not one of whole units from 1 to {}",
                                   xmlText(node, "width"), xmlText(node, "height"), LARGEST_SIZE)};
    }
    manifest.width = *width;
    manifest.height = *height;
    // Without a frameRate the default stays; one that is given but unusable, such as 0 or 241,
    // refuses the manifest instead of falling back.
    if (xmlHas(node, "frameRate")) {
        const auto rate = parseNumber(xmlText(node, "frameRate"));
        if (!rate || *rate <= 0 || *rate > FASTEST_FRAME_RATE) {
            return Failure{fmt::format("the manifest's frameRate \"{}\" is not a rate from above 0 to {}",
                                       xmlText(node, "frameRate"), FASTEST_FRAME_RATE)};
        }
        manifest.frameRate = *rate;
    }
    manifest.entry = xmlText(node, "entry");
    manifest.root = xmlText(node, "root");
    if (!manifest.entry.empty() && !manifest.root.empty()) {
        return Failure{"the manifest names both an entry and a root symbol; a module has one or the other"};
    }
    return manifest;
}

}  // namespace runtime
